// A screen of the game in words, read from the stage's display list: its name, the other texts
// it shows, and what the player can act on, in reading order: the controls to tap, each with
// what a player reads for it, and the text field with the text it holds. The terminal tells
// it, the page mirrors it for screen readers (as JSON), and the focus that keys move goes over
// its controls.
#pragma once

#include "artwork/artwork.h"
#include "engine/display_object.h"
#include "engine/stage.h"
#include "game/seen_places.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace game {

struct ScreenControl {
    enum class Kind {
        Tap,    // a button, or a clip that takes a tap itself (something is bound to it)
        Field,  // a text field: typed into, not tapped
    };
    Kind kind = Kind::Tap;
    // What the player reads for it: a button's label; for a clip, its own label (which the
    // window never draws, so it serves only as this caption), or the texts drawn inside it; for
    // a field, what it shows while empty. The control's name where there is none of these.
    std::string caption;
    std::string text;      // what a field holds
    bool seen = false;     // a way out to a place already seen (see markSeenWays)
    bool allSeen = false;  // ... and everything beyond it seen too
    // Its place among the screen's controls and fields in paint order, from 0.
    std::size_t painted = 0;
    std::weak_ptr<engine::DisplayObject> object;
    artwork::Rect rect;  // where it is shown on the canvas

    bool isField() const { return kind == Kind::Field; }
};

struct ScreenDescription {
    // The topmost text of the screen, the larger of two at one height; empty when it shows none.
    std::string name;
    // The other texts, in paint order, each once; the texts inside a control are its caption.
    std::vector<std::string> lines;
    // In reading order (game/reading_order.h). A clip that holds controls of its own is tapped
    // through them; one that nobody listens to, and what is transparent or has no size, is
    // only shown.
    std::vector<ScreenControl> controls;
};

ScreenDescription describeScreen(const engine::Stage& stage);

// Marks the controls of the screen on `frame` that are ways out to a place already seen, and
// those beyond which everything was seen.
void markSeenWays(ScreenDescription& screen, int frame, const SeenPlaces& seen);

// The description as one JSON object, for the page:
//   {"name": "...", "lines": ["...", ...],
//    "controls": [{"kind": "tap" or "field", "caption": "...", "text": "...", "seen": false,
//                   "allSeen": false}, ...]}
// with the controls in reading order, so that the page can name one by its index; bytes that
// are not UTF-8 become U+FFFD.
std::string toJson(const ScreenDescription& screen);

}  // namespace game
