/*
 * Turns a screen's description into terminal lines. inPaintOrder() picks out either the text
 * fields or the other controls and sorts them by paint order; screenLines() lists both groups. The
 * number it prints is a place in numberedControls() plus one, so whoever resolves a typed number
 * has to count in that same list to reach the control the player meant.
 */
#include "frontends/text/screen_text.h"

#include "common/json_text.h"

#include <algorithm>

namespace textfront {

namespace {

std::vector<game::ScreenControl> inPaintOrder(const game::ScreenDescription& screen, bool ofFields)
{
    std::vector<game::ScreenControl> found;
    std::copy_if(screen.controls.begin(), screen.controls.end(), std::back_inserter(found),
                 [ofFields](const game::ScreenControl& c) { return c.isField() == ofFields; });
    // With a field painted 1 and buttons painted 5 and 3, the button painted 3 becomes number 1
    // and the one painted 5 number 2.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.painted < b.painted; });
    return found;
}

std::string seenNote(const game::ScreenControl& control)
{
    // allSeen is tested first, so it wins when both flags are set.
    return control.allSeen ? " (all seen)" : control.seen ? " (seen)" : "";
}

}  // namespace

std::vector<game::ScreenControl> numberedControls(const game::ScreenDescription& screen)
{
    return inPaintOrder(screen, false);
}

std::vector<game::ScreenControl> fields(const game::ScreenDescription& screen) { return inPaintOrder(screen, true); }

std::vector<std::string> screenLines(const game::ScreenDescription& screen)
{
    std::vector<std::string> lines;
    if (!screen.name.empty())
        lines.push_back("== " + screen.name + " ==");
    lines.insert(lines.end(), screen.lines.begin(), screen.lines.end());
    for (const game::ScreenControl& field : fields(screen)) {
        lines.push_back("Text field: " + common::jsonQuoted(field.text) + " (type TEXT to change it)");
    }
    const std::vector<game::ScreenControl> controls = numberedControls(screen);
    for (std::size_t i = 0; i < controls.size(); ++i)
        lines.push_back(std::to_string(i + 1) + ". " + controls[i].caption + seenNote(controls[i]));
    return lines;
}

std::vector<std::string> captionLines(const game::ScreenDescription& screen)
{
    std::vector<std::string> lines;
    if (!screen.name.empty())
        lines.push_back(screen.name);
    lines.insert(lines.end(), screen.lines.begin(), screen.lines.end());
    return lines;
}

}  // namespace textfront
