// A way out of a view drawn as what it is (a doorway, an arch, stairs up or down, a ladder to a
// hatch) in its slot, and its button: a sign hanging in the opening that says where it leads.
// The button's rect is the whole opening, so a tap anywhere on the drawn way is a tap on it.
#pragma once

#include "exit_slots.h"
#include "location_palette.h"

#include <string>
#include <vector>

namespace art {

struct ExitArt {
    std::vector<artwork::Placement> art;  // painted under every button of the view
    artwork::Placement button;
};

ExitArt drawExit(const Slot& slot, Way way, std::string control, std::string label, const Palette& palette, Span span);

// A sign over the middle of `box` (a rect's unit box), as a button's look: dark wood with
// light words, sized so that a few wrapped lines fit; the words' size by the box's width
// unless given.
artwork::Look signLook(const artwork::Rect& box, std::string label, int fontSize = 0);

}  // namespace art
