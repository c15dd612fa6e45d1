// The props' artwork: each prop's own symbol (the object it names, standing on a labelled
// plinth that is its button, with an animation of its own), the cabinet clip that holds one of
// them, and the plan of where in the main scene each prop stands.
#pragma once

#include "art_kit.h"
#include "props/prop_table.h"
#include "scene/frame_records.h"

#include <map>
#include <vector>

namespace art {

inline constexpr double kPropWidth = 144;
inline constexpr double kPropHeight = 216;
inline constexpr const char* kCabinetSymbol = "Cabinet";
inline constexpr double kCabinetWidth = 216;  // with its door standing open
inline constexpr double kCabinetDoor = 40;
inline constexpr double kCabinetHeight = 400;

// Frames of a prop's symbol: its end frame, or a short loop for a prop without one.
int propFrames(const props::PropRow& row);
// What the prop is: "Clock", "Candle" ...
std::string propName(const props::PropRow& row);
// The prop's symbol: the object at rest on frame 1, moving on the later frames, and its button
// on every frame, so that a press during the animation or at its end starts it again.
artwork::Symbol propSymbol(const props::PropRow& row);
// The prop placed as a clip named "prop<K>" with its top left corner at (x, y).
artwork::Placement propClip(const props::PropRow& row, Span span, double x, double y);
// An open cabinet with one prop standing inside it. It has one frame, so it never moves, and a
// press on the prop inside holds nothing that would otherwise play.
artwork::Symbol cabinetSymbol(const props::PropRow& inside);

struct PropPlan {
    std::map<int, const props::PropRow*> onStory;  // by held frame of the story
    const props::PropRow* inCabinet = nullptr;
    std::map<int, const props::PropRow*> onLocation;  // by frame
};

// Every prop exactly once, and only where the timeline around it holds (a prop's press holds
// its container, which must never stop a scene that plays by itself): one to a location in
// frame order (the cabinet's location holds only the cabinet), one in the cabinet, and the
// rest on the story's held screens given.
PropPlan planProps(const std::vector<props::PropRow>& table, const std::vector<scene::HeldFrame>& locations,
                   int cabinetLocation, const std::vector<int>& storyScreens);

}  // namespace art
