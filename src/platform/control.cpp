#include "platform/control.h"

#include "platform/stage.h"
#include "platform/timeline.h"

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
    // Continuation bytes look like 10xxxxxx; the character starts at the first byte that does not.
    std::size_t start = text_.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text_[start]) & 0xc0) == 0x80)
        --start;
    text_.erase(start);
}

}  // namespace platform
