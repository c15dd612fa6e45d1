// The location map's frames: on each location its view, its title, its buttons labelled by where
// they lead, and its prop; the cabinet on one location, the door-code clue on another.
#pragma once

#include "location_names.h"
#include "prop_art.h"

#include <string_view>
#include <vector>

namespace art {

inline constexpr int kCabinetLocation = 112;  // a side view early in the first wing
inline constexpr int kClueLocation = 280;     // a side view just off the shortest way to the door

// "Scratched on the wall: 3 1 6 - 9 0 7" for the code "316907".
std::string clueText(std::string_view doorCode);

void addLocations(std::vector<platform::Placement>& scene,
                  const std::vector<scene::HeldFrame>& table, const MapNames& names,
                  const PropPlan& plan, std::string_view doorCode);

}  // namespace art
