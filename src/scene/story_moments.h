// Moments of the story's animations that the picture and the sound share: the artwork draws
// them and the sound plays with them, both from these numbers, so that the two cannot drift.
#pragma once

#include "scene/story_frames.h"

#include <chrono>

namespace scene {

// The intro: lightning over the hill as the storm drives the player on, and the front door
// slamming shut once it has swung closed.
inline constexpr int kIntroFlashFrame = kIntroFrames.first + 5;
inline constexpr int kIntroDoorShutFrame = kIntroLastFrame;

// The title screen holds while its storm goes on by itself: a loop of the artwork placed on the
// start-up frame and the title, which starts when the start-up frame is entered from elsewhere
// (so that Back on the title does not start it again). Lightning flashes once in each loop, and
// thunder answers each flash. Times from that entry; whole ticks at the artwork's rate (at 24 a
// second, multiples of 125 ms are whole ticks).
inline constexpr int kTitleFrame = 2;
inline constexpr std::chrono::milliseconds kTitleStormLoop{3000};
inline constexpr std::chrono::milliseconds kTitleFlashAt{2000};

// The ending: the climb up the stairs, one step every stroke, into the light, out into the
// morning, and "The End".
inline constexpr FrameSpan kEndingClimb{kEndingFrames.first, kEndingFrames.first + 186};
inline constexpr int kClimbStrokeFrames = 12;
inline constexpr int kEndingLightFrame = kEndingClimb.last - 40;    // a glare grows over the stairs
inline constexpr int kEndingMorningFrame = kEndingClimb.last + 30;  // and dissolves them into it
inline constexpr int kEndingTheEndFrame = kEndingFrames.last - 60;

}  // namespace scene
