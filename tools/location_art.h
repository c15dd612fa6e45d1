// The location map's frames: each location a view of its place in the house, in one-point
// perspective, with its exits drawn where they lead and their buttons on them, its furniture,
// its prop (or the cabinet), its title, and the way back at the bottom; on one of them the
// door code scratched into the wall.
#pragma once

#include "location_names.h"
#include "prop_art.h"
#include "view_art.h"

#include <string_view>
#include <vector>

namespace art {

inline constexpr int kCabinetLocation = 112;  // a side view early in the first wing
inline constexpr int kClueLocation = 280;     // a side view just off the shortest way to the door

// How deep a place's room reaches: a side view is a shallow nook, a passage a long corridor.
double depthOf(scene::LocationKind kind, std::size_t exits);

void addLocations(std::vector<artwork::Placement>& scene, const std::vector<scene::HeldFrame>& table,
                  const MapNames& names, const PropPlan& plan, std::string_view doorCode);

}  // namespace art
