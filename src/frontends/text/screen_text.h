// A screen of the game as plain lines for a terminal, from its description: its name, the other
// texts it shows, the text of its text field, and its controls numbered from 1, each with its
// caption. The numbers go in paint order, as the terminal has always given them, so that a
// player's numbers for a screen stay what they were.
#pragma once

#include "game/screen_description.h"

#include <string>
#include <vector>

namespace textfront {

// The controls that a number taps, the first being number 1.
std::vector<game::ScreenControl> numberedControls(const game::ScreenDescription& screen);
// The text fields, typed into with `type`.
std::vector<game::ScreenControl> fields(const game::ScreenDescription& screen);

// "== Name ==", the texts, `Text field: "what it holds" ...` for each field, then "N. caption"
// for each control, with " (seen)" after a way out to a place already seen, " (all seen)"
// after one beyond which everything was seen.
std::vector<std::string> screenLines(const game::ScreenDescription& screen);
// The texts alone, the name first, as an animation's captions are told.
std::vector<std::string> captionLines(const game::ScreenDescription& screen);

}  // namespace textfront
