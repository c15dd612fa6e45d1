// Where a view's ways out can open: a doorway ahead in the far wall, doorways low on the side
// walls, openings high on the side walls above a balcony, a hatch in the ceiling or the floor;
// and the spots where a prop can stand. Each is a patch of the room whose drawing fills it and
// whose bounds are its touch target; a location's exits are given slots that keep every target
// apart.
#pragma once

#include "room_view.h"

#include <optional>
#include <vector>

namespace art {

enum class Side { Ahead, Left, Right, LeftHigh, RightHigh, Ceiling, Floor, PropSpot };

struct Slot {
    Side side;
    Quad quad;
    artwork::Rect box;  // the bounds of the quad: the touch target
};

// Every slot the room has room for, each side's in the order they are best used.
std::vector<Slot> slotsOf(const RoomView& room);

// What kind of way an exit is, which decides where it is best placed.
enum class Way { Door, Arch, StairsUp, StairsDown, Ladder };

// The slots for a view's exits, given in order, and one more for its prop (when it has one):
// each exit takes the first free slot of the sides it prefers (or, failing those, any free
// slot), never one that lies too close to a slot already taken or to the screen's fixed
// places; of the prop's spots, the one that lets the exits have the sides they prefer most.
// Throws std::runtime_error if they do not fit.
struct SlotPlan {
    std::vector<Slot> exits;
    std::optional<Slot> prop;
};
SlotPlan planSlots(const RoomView& room, const std::vector<Way>& exits, const std::optional<artwork::Rect>& propSize);

// The room between two rects (negative when they overlap).
double gapBetween(const artwork::Rect& a, const artwork::Rect& b);

}  // namespace art
