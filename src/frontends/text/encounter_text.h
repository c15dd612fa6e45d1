// The encounter as the terminal tells it: its title and texts, then one line with both choices
// and the seconds left to pick, in place of the countdown's bare digits and the numbered list.
#pragma once

#include "engine/timers.h"
#include "game/screen_description.h"

#include <string>
#include <vector>

namespace textfront {

// The screen's lines with `left` of the encounter's time still to run (above 0).
std::vector<std::string> encounterLines(const game::ScreenDescription& screen, engine::Micros left);

}  // namespace textfront
