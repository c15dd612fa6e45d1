// The furniture and details of a view, chosen by the place's name (books in a library, barrels
// in a cellar, coffins in a crypt ...) and set in the room's free spots, never where a touch
// target lies.
#pragma once

#include "dice.h"
#include "location_names.h"
#include "location_palette.h"
#include "room_view.h"

#include <vector>

namespace art {

void drawFurniture(std::vector<artwork::Placement>& out, Span span, const RoomView& room, const Place& place,
                   const Palette& palette, const std::vector<artwork::Rect>& targets, Dice& dice);

}  // namespace art
