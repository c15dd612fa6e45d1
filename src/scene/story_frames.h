// The main scene's frames outside the location map: the title screen and the intro, the code
// door, the enemy encounter and the ending.
#pragma once

#include "scene/frame_records.h"

#include <string_view>
#include <vector>

namespace scene {

inline constexpr int kStartupFrame = 1;        // registers the key handler, asks for the banner
inline constexpr int kDoorFrame = 349;         // also binds the door check to the scene
inline constexpr int kBehindDoorFrame = 350;   // where the right code leads
inline constexpr int kEncounterFrame = 351;    // also arms the encounter timer
inline constexpr int kEndingAdvertFrame = 1158;  // asks for the full-screen advert, does not hold
inline constexpr int kLastActionFrame = 1158;

inline constexpr std::string_view kDoorCode = "316907";
inline constexpr std::string_view kDoorButton = "playBut10";
inline constexpr std::string_view kDoorField = "txtPas10";
inline constexpr int kEncounterMs = 3000;

// Held frames 2, 97, 349, 350, 351, 386, 409 and 411, in frame order.
const std::vector<HeldFrame>& storyHeldFrames();
// Frames 55, 387, 408 and 410.
const std::vector<JumpFrame>& jumpFrames();

}  // namespace scene
