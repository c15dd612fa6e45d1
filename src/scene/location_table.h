// The location map: frames 98 to 348, one held-frame record per location, in frame order.
#pragma once

#include "scene/frame_records.h"

#include <vector>

namespace scene {

inline constexpr int kFirstLocation = 98;
inline constexpr int kLastLocation = 348;

const std::vector<HeldFrame>& locationTable();

}  // namespace scene
