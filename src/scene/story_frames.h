// The main scene's frames outside the location map: the title screen and the intro, the code
// door, the enemy encounter and the ending.
#pragma once

#include "scene/frame_records.h"

#include <chrono>
#include <string_view>
#include <vector>

namespace scene {

inline constexpr int kStartupFrame = 1;          // registers the key handler, asks for the banner
inline constexpr int kDoorFrame = 349;           // also binds the door check to the scene
inline constexpr int kBehindDoorFrame = 350;     // where the right code leads
inline constexpr int kEncounterFrame = 351;      // also arms the encounter timer
inline constexpr int kEndingAdvertFrame = 1158;  // asks for the full-screen advert, does not hold
inline constexpr int kLastActionFrame = 1158;

// The stretches that play through by themselves, each from the frame its go-to enters to the
// last frame before the screen or jump frame that ends it.
struct FrameSpan {
    int first;
    int last;
};
inline constexpr FrameSpan kIntroFrames{3, 54};       // from the title's Start; frame 55 jumps on
inline constexpr int kIntroLastFrame = 96;            // where that jump lands, before the closing screen
inline constexpr FrameSpan kFailureFrames{352, 385};  // caught: into the retry screen 386
inline constexpr FrameSpan kSuccessFrames{388, 407};  // got away: frame 408 jumps to 409
inline constexpr FrameSpan kEndingFrames{412, 1157};  // up the stairs; 1158 asks for the advert

inline constexpr std::string_view kDoorCode = "316907";
inline constexpr std::string_view kDoorButton = "playBut10";
inline constexpr std::string_view kDoorField = "txtPas10";
inline constexpr std::chrono::milliseconds kEncounterTime{3000};  // to pick, from the entry

// Held frames 2, 97, 349, 350, 351, 386, 409 and 411, in frame order.
const std::vector<HeldFrame>& storyHeldFrames();
// Frames 55, 387, 408 and 410.
const std::vector<JumpFrame>& jumpFrames();

}  // namespace scene
