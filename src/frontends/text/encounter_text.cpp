/*
 * Tells a timed screen by reworking its description. A copy without the countdown digits and the
 * tappable controls goes through screenLines(), and a last line built here names those controls
 * with the time left.
 */
#include "frontends/text/encounter_text.h"

#include "frontends/text/screen_text.h"

#include <algorithm>
#include <chrono>

namespace textfront {

namespace {

// The countdown drawn on the screen: a text of digits alone.
bool isCountdown(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

std::vector<std::string> encounterLines(const game::ScreenDescription& screen, engine::Micros left)
{
    game::ScreenDescription words = screen;
    std::erase_if(words.lines, isCountdown);
    std::erase_if(words.controls, [](const game::ScreenControl& c) { return !c.isField(); });
    std::vector<std::string> lines = screenLines(words);
    // Taken from the original screen, as the copy has only its fields left.
    const std::vector<game::ScreenControl> controls = numberedControls(screen);
    // Rounded up and held to at least 1: 1.2 s left reads as 2 seconds, 0.3 s as 1 second.
    const auto seconds = std::max(std::chrono::seconds{1}, std::chrono::ceil<std::chrono::seconds>(left)).count();
    std::string choices;
    for (std::size_t i = 0; i < controls.size(); ++i)
        choices += (i == 0                     ? ""
                    : i + 1 == controls.size() ? ", or "
                                               : ", ") +
                   std::to_string(i + 1) + ". " + controls[i].caption;
    lines.push_back(std::to_string(seconds) + (seconds == 1 ? " second" : " seconds") + " left: " + choices + ".");
    return lines;
}

}  // namespace textfront
