// The shell of a location's view: ceiling, walls, floor and far wall in its palette, lit and
// shaded, with the pattern of its walls and floor and a pool of light on the floor.
#pragma once

#include "dice.h"
#include "location_palette.h"
#include "room_view.h"

#include <vector>

namespace art {

void drawRoom(std::vector<artwork::Placement>& out, Span span, const RoomView& room, const PlaceLook& look, Dice& dice);

}  // namespace art
