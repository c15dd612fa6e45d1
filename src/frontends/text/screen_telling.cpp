#include "frontends/text/screen_telling.h"

#include <algorithm>

namespace textfront {

namespace {

bool contains(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

Telling tell(const ScreenSnapshot& told, const ScreenSnapshot& now)
{
    Telling telling{{}, told};
    telling.told.modal = now.modal;
    if (!now.held) {
        // A late timer that sets the scene playing only for the next frame to hold it there
        // again is no animation: "..." waits until the scene has left the frame it held.
        const bool anyScreenTold = told.entries >= 0;
        if (told.held && anyScreenTold && now.frame != told.frame) {
            telling.lines.emplace_back(kProgress);
            telling.told.held = false;
        }
        if (telling.told.held || !anyScreenTold)
            return telling;
        ScreenSnapshot& after = telling.told;
        if (now.entries != after.waitingAt) {
            telling.lines.insert(telling.lines.end(), after.waiting.begin(), after.waiting.end());
            after.waiting.clear();
        }
        for (const std::string& caption : now.captions) {
            if (!contains(after.captions, caption)) {
                after.captions.push_back(caption);
                after.waiting.push_back(caption);
                after.waitingAt = now.entries;
            }
        }
        return telling;
    }

    // The captions still waiting are told before the screen, but for those it shows itself.
    for (const std::string& caption : told.waiting) {
        if (!contains(now.captions, caption))
            telling.lines.push_back(caption);
    }
    const bool entered = now.entries != told.entries;
    const bool moved = now.frame != told.frame || now.inputs != told.inputs;
    const bool anew = (entered && moved) || (told.modal && !now.modal);
    if (anew)
        telling.lines.emplace_back();
    for (const std::string& line : now.screen) {
        if (anew || !contains(told.screen, line))
            telling.lines.push_back(line);
    }
    for (const std::string& line : now.services) {
        if (!contains(told.services, line) || (anew && now.modal))
            telling.lines.push_back(line);
    }
    telling.told = now;
    return telling;
}

}  // namespace textfront
