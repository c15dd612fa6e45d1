#include "scene/story_frames.h"

namespace scene {

namespace {
constexpr bool kAdvert = true;
constexpr bool kNoAdvert = false;
}  // namespace

const std::vector<HeldFrame>& storyHeldFrames()
{
    static const std::vector<HeldFrame> frames = {
        // the title screen and the intro's closing screen
        {2, kNoAdvert, {{"q_btn", 3}}},
        {97, kNoAdvert, {{"q1_btn", 98}}},
        // the code door and the screen behind it
        {349, kNoAdvert, {{"q651_btn", 348}}},
        {350, kNoAdvert, {{"q652_btn", 348}, {"q661_btn", 351}}},
        // the encounter, the retry screen and the two victory screens
        {351, kNoAdvert, {{"vrag", 352}, {"vrag2", 388}}},
        {386, kAdvert, {{"q660_btn", 350}}},
        {409, kNoAdvert, {{"q663_btn", 411, GoTo::Hold}}},
        {411, kAdvert, {{"q664_btn", 412}}},
    };
    return frames;
}

const std::vector<JumpFrame>& jumpFrames()
{
    static const std::vector<JumpFrame> frames = {
        {55, GoTo::Play, 96},    // over the intro frames that are never shown
        {387, GoTo::Hold, 386},  // a play-on at the retry screen comes back to it
        {408, GoTo::Hold, 409},  // the end of the success branch
        {410, GoTo::Hold, 409},  // a play-on at the first victory screen comes back to it
    };
    return frames;
}

}  // namespace scene
