// The map as a tree from the hall: each location's way back (the way toward the hall, which
// every view puts on its mat) and, from it, the ways on, the location's other ways into the map.
#pragma once

#include "scene/frame_records.h"

#include <map>
#include <string>
#include <vector>

namespace scene {

// Where each location's way back leads: to the location the player comes to it from (its parent:
// for the hall, the title screen), or, where no control leads there, to the nearest location
// before that. Empty, with `fault` saying why, for a table without that tree shape.
struct WaysBack {
    std::map<int, int> back;
    std::string fault;
};
WaysBack findWaysBack(const std::vector<HeldFrame>& table);

// Of the shipped location table: the way back of a location, 0 for a frame that is no location.
int wayBackOf(int location);

// Every place that the location's ways on lead to, and theirs in turn, each way back left out:
// the location itself, the locations and the door, each once, in no particular order.
const std::vector<int>& placesBeyond(int location);

}  // namespace scene
