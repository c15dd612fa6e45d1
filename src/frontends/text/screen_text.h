// A screen of the game as plain lines for a terminal, read from the stage's display list: its
// title, the other texts it shows, the text of its text field, and its controls numbered from 1,
// each with its caption.
#pragma once

#include "engine/display_object.h"
#include "engine/stage.h"

#include <memory>
#include <string>
#include <vector>

namespace textfront {

struct ScreenControl {
    // What the player reads for it: a button's label; for a clip, its own label (which the
    // window never draws, so it serves only as this caption), or the texts drawn inside it.
    std::string caption;
    std::weak_ptr<engine::DisplayObject> control;
};

struct ScreenField {
    std::string text;
    std::weak_ptr<engine::TextField> field;
};

struct Screen {
    // The topmost text of the screen, the larger of two at one height; empty when it shows none.
    std::string title;
    // The other texts, in paint order, each once.
    std::vector<std::string> shows;
    // Text fields: typed into, not tapped.
    std::vector<ScreenField> fields;
    // Buttons, and clips that take a tap themselves (something is bound to them), in paint
    // order. A clip with a button inside is tapped through its button.
    std::vector<ScreenControl> controls;
};

Screen readScreen(const engine::Stage& stage);

// "== Title ==", the texts, `Text field: "what it holds" ...` for each field, then "N. caption" for
// each control.
std::vector<std::string> screenLines(const Screen& screen);
// The texts alone, the title first, as an animation's captions are told.
std::vector<std::string> captionLines(const Screen& screen);

}  // namespace textfront
