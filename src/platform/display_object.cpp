/*
 * Climbs container links to tell whether an object still hangs from an attached root, and edits a
 * text field at the end of its text, which starts as its placement's.
 */
#include "platform/display_object.h"

#include "platform/stage.h"
#include "platform/timeline.h"
#include "platform/utf8.h"

namespace platform {

DisplayObject::DisplayObject(Stage& stage, const Placement* placement, Timeline* container)
    : stage_(&stage), placement_(placement), container_(container)
{
}

bool DisplayObject::isAttached() const
{
    const DisplayObject* node = this;
    while (node->container_)
        node = node->container_;
    // Only a root has no placement; anything else without a container was removed.
    if (node->placement_)
        return false;
    // The cast relies on every object without a placement being a Timeline.
    return stage_->isAttachedRoot(static_cast<const Timeline&>(*node));
}

TextField::TextField(Stage& stage, const Placement& placement, Timeline* container)
    : DisplayObject(stage, &placement, container), text_(placement.text)
{
}

void TextField::insertText(std::string_view typed)
{
    // A single-line field drops only the line breaks: "a\nb" adds "ab".
    for (const char c : typed) {
        if (multiline() || (c != '\n' && c != '\r'))
            text_ += c;
    }
}

void TextField::deleteBackward()
{
    // On an empty text, size() - 1 below would wrap round.
    if (text_.empty())
        return;
    text_.erase(utf8::characterStart(text_, text_.size() - 1));
}

}  // namespace platform
