// The location map: frames 98 to 348, one held-frame record per location, in frame order.
#pragma once

#include "scene/frame_records.h"

#include <vector>

namespace scene {

inline constexpr int kFirstLocation = 98;
inline constexpr int kLastLocation = 348;

const std::vector<HeldFrame>& locationTable();

// The location on that frame, or null for a frame that is no location.
const HeldFrame* findLocation(int frame);

// What a location is, from how many different frames its controls lead to: a side view (one,
// the way back), a passage (two) or a junction (three or more).
enum class LocationKind { SideView, Passage, Junction };
LocationKind locationKind(const HeldFrame& location);

}  // namespace scene
