// The colours of a location's view: its walls in a tone that its neighbours do not have, its
// floor, wood and light by what kind of place it is, all varied a little from one place of a
// name to the next.
#pragma once

#include "location_names.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace art {

struct Palette {
    std::uint32_t wall;  // the side walls where they are lit
    std::uint32_t farWall;
    std::uint32_t floor;
    std::uint32_t ceiling;
    std::uint32_t wood;    // frames, furniture
    std::uint32_t accent;  // cloth, paint, books
    std::uint32_t light;   // the colour of the room's light
};

enum class WallPattern { Plain, Stripes, Panels, Bricks, Stones };
enum class FloorPattern { Boards, Tiles, Flagstones };

struct PlaceLook {
    Palette palette;
    WallPattern walls;
    FloorPattern floor;
};

// The wall colours a place can have: strong and far apart, so that two places that differ in
// them never look alike.
inline constexpr std::size_t kToneCount = 8;

// The look of a place with walls of the given tone (below kToneCount).
PlaceLook lookOf(const Place& place, std::size_t tone);

// A tone for every location of the map, in frame order: the one whose walls look farthest from
// those of the places a button leads to or from it, and of those two steps away.
std::map<int, std::size_t> locationTones(const std::vector<scene::HeldFrame>& table, const MapNames& names);

}  // namespace art
