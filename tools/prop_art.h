// The props' artwork: each prop's own symbol, the cabinet clip that holds one of them, and the
// plan of where in the main scene each prop stands.
#pragma once

#include "art_kit.h"
#include "props/prop_table.h"
#include "scene/frame_records.h"

#include <map>
#include <vector>

namespace art {

inline constexpr double kPropWidth = 176;
inline constexpr double kPropHeight = 192;
inline constexpr const char* kCabinetSymbol = "Cabinet";
inline constexpr double kCabinetHeight = 400;

// Frames of a prop's symbol: its end frame, or a short loop for a prop without one.
int propFrames(const props::PropRow& row);
// The prop's symbol: an idle picture on frame 1, a moving picture on the later frames, and its
// button on every frame, so that a press during the animation or at its end starts it again.
platform::Symbol propSymbol(const props::PropRow& row);
// The prop placed as a clip named "prop<K>" with its top left corner at (x, y).
platform::Placement propClip(const props::PropRow& row, Span span, double x, double y);
// A cabinet whose door swings while it plays, one prop inside it.
platform::Symbol cabinetSymbol(const props::PropRow& inside);

struct PropPlan {
    std::vector<const props::PropRow*> intro;
    std::vector<const props::PropRow*> ending;
    const props::PropRow* inCabinet = nullptr;
    std::map<int, const props::PropRow*> onLocation;  // by frame
};

// Every prop exactly once: a few in the intro and the ending, one in the cabinet, the rest one
// to a location in frame order (the cabinet's location holds only the cabinet).
PropPlan planProps(const std::vector<props::PropRow>& table,
                   const std::vector<scene::HeldFrame>& locations, int cabinetLocation);

}  // namespace art
