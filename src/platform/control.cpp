/*
 * Binds a control to its stage, placement and parent timeline, and edits a text field at its end.
 * Attachment is not stored: each query climbs the parents to the top and asks the stage.
 */
#include "platform/control.h"

#include "platform/stage.h"
#include "platform/timeline.h"
#include "platform/utf8.h"

namespace platform {

Control::Control(Stage& stage, const Placement* placement, Timeline* parent)
    : stage_(&stage), placement_(placement), parent_(parent)
{
}

bool Control::isAttached() const
{
    const Control* node = this;
    while (node->parent_)
        node = node->parent_;
    // Only a root has no placement; anything else without a container was removed.
    if (node->placement_)
        return false;
    // Reached only with neither parent nor placement, so the node is a root timeline and the
    // downcast holds.
    return stage_->isAttachedRoot(static_cast<const Timeline&>(*node));
}

TextField::TextField(Stage& stage, const Placement& placement, Timeline* parent)
    : Control(stage, &placement, parent), text_(placement.text)
{
}

void TextField::insertText(std::string_view typed)
{
    for (const char c : typed) {
        if (multiline() || (c != '\n' && c != '\r'))
            text_ += c;
    }
}

void TextField::deleteBackward()
{
    if (text_.empty())
        return;
    text_.erase(utf8::characterStart(text_, text_.size() - 1));
}

}  // namespace platform
