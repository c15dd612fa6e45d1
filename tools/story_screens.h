// What the story's screens share: their words, and one function for each part of the story.
#pragma once

#include "location_names.h"
#include "prop_art.h"
#include "scene/story_frames.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace art {

using Placements = std::vector<artwork::Placement>;

// The title and caption of a held screen of the story.
struct ScreenWords {
    std::string_view title;
    std::string_view caption;  // empty: none
};
const ScreenWords& wordsOf(int heldFrame);

// The line that tells, on the front door and on the code door, where the code is written: the
// alcove by name, the room it opens off and the hall's way toward them, no digit of it. Throws
// std::runtime_error if the alcove is not just off the shortest way from the hall to the door,
// where the words say it is.
std::string frontDoorHint(const MapNames& names);
std::string codeDoorHint(const MapNames& names);

// The label of a story button, saying where it leads.
std::string storyLabel(const scene::Binding& binding, const MapNames& names);
const scene::Binding& bindingOf(int heldFrame, std::string_view control);

// A caption under the title, over the picture, and a second line under it: the hint, two lines
// long, in type a size smaller, so that it keeps to its two lines where the screen is small
// and the text is drawn at a few pixels.
inline constexpr artwork::Rect kCaptionRect{kMargin, 128, kCanvasWidth - 2 * kMargin, 72};
inline constexpr artwork::Rect kHintRect{kMargin, kCaptionRect.y + kCaptionRect.h + 8, kCaptionRect.w, 72};
artwork::Placement caption(Span span, std::string_view text, const artwork::Rect& rect = kCaptionRect);
artwork::Placement hint(Span span, std::string_view text);

Span spanOf(scene::FrameSpan frames);

// Drawings more than one part uses: the house on its hill of colour `hill` with the path down
// from its door (its shape is 720 x 600 and fills `box`, moving to `grown` over the span), or,
// with no hill, the house alone, standing on land drawn around it with its base 320 down the
// shape; and the pale figure that hunts the player, tweened from one rect to another.
void addHouse(Placements& scene, Span span, const artwork::Rect& box, const artwork::Rect& grown,
              std::optional<std::uint32_t> hill);
void addFigure(Placements& scene, Span span, const artwork::Rect& from, const artwork::Rect& to, double alphaFrom,
               double alphaTo);

// The parts of the story, in the order the player meets them.
void addTitleScreen(Placements& scene, const MapNames& names);
void addIntro(Placements& scene);
void addFrontDoor(Placements& scene, const MapNames& names, const PropPlan& plan);
void addCodeDoor(Placements& scene, const MapNames& names);
void addBehindTheDoor(Placements& scene, const MapNames& names, const PropPlan& plan);
void addEncounter(Placements& scene, const MapNames& names);
void addCaught(Placements& scene, const MapNames& names);
void addEscape(Placements& scene, const MapNames& names);
void addEnding(Placements& scene);

}  // namespace art
