/*
 * Sets up display objects and edits a text field's content by whole UTF-8 characters, not bytes.
 * Setting and typing share insertWithin(), which appends until the limit is reached.
 */
#include "engine/display_object.h"

#include "common/utf8.h"

#include <algorithm>

namespace engine {

DisplayObject::DisplayObject(DisplayTree& tree, const artwork::Placement* placement, Timeline* container)
    : tree_(&tree), placement_(placement), container_(container)
{
}

TextField::TextField(DisplayTree& tree, const artwork::Placement& placement, Timeline* container)
    : DisplayObject(tree, &placement, container), text_(placement.text)
{
}

void TextField::setText(std::string_view text)
{
    // Emptied first, so that the new text has the full limit to itself; line breaks are kept even
    // in a one-line field.
    text_.clear();
    insertWithin(text, true);
}

void TextField::insertText(std::string_view typed) { insertWithin(typed, multiline()); }

void TextField::insertWithin(std::string_view typed, bool lineBreaks)
{
    // The constructor takes the placement's text uncut, so the count may exceed the limit; min()
    // then gives room 0 where the unsigned subtraction would wrap.
    std::size_t room = kMostCharacters - std::min(kMostCharacters, common::utf8::characterCount(text_));
    for (std::size_t at = 0; at < typed.size();) {
        const std::size_t next = common::utf8::nextCharacter(typed, at);
        const char c = typed[at];
        if (lineBreaks || (c != '\n' && c != '\r')) {
            if (room == 0)
                return;
            --room;
            text_.append(typed.substr(at, next - at));
        }
        at = next;
    }
}

void TextField::deleteBackward()
{
    if (text_.empty())
        return;
    text_.erase(common::utf8::characterStart(text_, text_.size() - 1));
}

}  // namespace engine
