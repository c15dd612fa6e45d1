// Moments of the story's animations that the picture and the sound share: the artwork draws
// them and the sound plays with them, both from these numbers, so that the two cannot drift.
#pragma once

#include "scene/story_frames.h"

#include <array>

namespace scene {

// The intro: lightning over the hill as the storm drives the player on, and the front door
// slamming shut once it has swung closed.
inline constexpr int kIntroFlashFrame = kIntroFrames.first + 5;
inline constexpr int kIntroDoorShutFrame = kIntroLastFrame;

// The title screen holds while its storm goes on by itself, on a cycle that starts again at each
// entry into the title (frame 2): lightning flashes at these moments of the cycle, and thunder
// answers each. In milliseconds from the entry, so that they fall on whole ticks at the
// artwork's rate (24 a second: multiples of 125 ms are whole ticks) and on the sound's samples.
inline constexpr int kTitleFrame = 2;
inline constexpr int kTitleStormCycleMs = 9000;
struct TitleFlash {
    int atMs;   // from the start of the cycle
    bool near;  // a near strike: a bright bolt and a crack of thunder at once; else a far flicker
                // over the clouds and a roll of thunder
};
inline constexpr std::array<TitleFlash, 2> kTitleFlashes{{{1500, true}, {6000, false}}};

// The ending: the climb up the stairs, one step every stroke, into the light, out into the
// morning, and "The End".
inline constexpr FrameSpan kEndingClimb{kEndingFrames.first, kEndingFrames.first + 186};
inline constexpr int kClimbStrokeFrames = 12;
inline constexpr int kEndingLightFrame = kEndingClimb.last - 40;    // a glare grows over the stairs
inline constexpr int kEndingMorningFrame = kEndingClimb.last + 30;  // and dissolves them into it
inline constexpr int kEndingTheEndFrame = kEndingFrames.last - 60;

}  // namespace scene
