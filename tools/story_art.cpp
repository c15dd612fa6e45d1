/*
 * Assembles the story's part of the main scene and supplies the words its screens share. addStory
 * lays one dark backdrop over the whole timeline, then calls the functions that draw each part;
 * titles, captions, labels and bindings are looked up here by held frame or control name. The
 * hints about the code are built from the location tables, so they follow the map when it changes.
 * A missing entry throws, except in storyLabel, which has a fallback.
 */
#include "story_art.h"

#include "location_art.h"
#include "scene/location_table.h"
#include "scene/ways_back.h"
#include "story_screens.h"

#include <algorithm>
#include <stdexcept>

namespace art {

namespace {

struct Screen {
    int frame;
    ScreenWords words;
};
// The code door's hint begins with "They", meaning the digits in the caption for frame 349, so the
// two need rewording together.
constexpr Screen kScreens[] = {
    {2, {"Escape", "A storm, a hill, and a house that waits."}},
    {97, {"The front door", "It locks behind you. Find another way out."}},
    {349, {"Code door", "Six digits open this door."}},
    {350, {"Behind the door", "Something breathes in the dark ahead."}},
    {351, {"It is here!", "Run for the stairs before it gets you!"}},
    {386, {"Caught", "It drags you back behind the door."}},
    {409, {"You got away", "A staircase leads up into the light."}},
    {411, {"The way out", "Daylight shines through a broken window."}},
};

// Labels of the story's buttons, saying where each leads. A button not listed here leads back
// into the map and says so with the location's name.
struct ButtonLabel {
    std::string_view control;
    std::string_view label;
};
constexpr ButtonLabel kButtonLabels[] = {
    {"q_btn", "Start"},
    {"q1_btn", "Enter the house"},
    {"q661_btn", "Go on into the dark"},
    {"vrag2", "Run for the stairs"},
    {"q660_btn", "Try again"},
    {"q663_btn", "Climb the stairs"},
    {"q664_btn", "Leave the house"},
};

// Where the code is written, by names the signs show: the alcove, the room that leads into it,
// and the hall's way toward both.
struct Whereabouts {
    std::string alcove, offRoom, fromHall;
};

// Takes the location one step back from the clue as the room, checks that the door lies beyond it,
// then picks the first way out of the hall that has the clue beyond it.
Whereabouts whereTheCodeIs(const MapNames& names)
{
    const int room = names.wayBackOf(kClueLocation);
    // The room lies on the shortest way to the door when the door is beyond it by ways on.
    const auto& beyondRoom = scene::placesBeyond(room);
    if (std::find(beyondRoom.begin(), beyondRoom.end(), scene::kDoorFrame) == beyondRoom.end())
        throw std::runtime_error("the code's alcove is not beside the way to the door");
    // The table's first row is taken to be the hall, so it must stay first.
    for (const scene::Binding& way : scene::locationTable().front().bindings) {
        const auto& beyond = scene::placesBeyond(way.target);
        if (std::find(beyond.begin(), beyond.end(), kClueLocation) != beyond.end())
            return {names.nameOf(kClueLocation), names.nameOf(room), names.nameOf(way.target)};
    }
    throw std::runtime_error("no way from the hall leads to the code's alcove");
}

}  // namespace

std::string frontDoorHint(const MapNames& names)
{
    const Whereabouts at = whereTheCodeIs(names);
    return "A code opens the way out. It is scratched in " + at.alcove + ", off " + at.offRoom + ", beyond " +
           at.fromHall + ".";
}

std::string codeDoorHint(const MapNames& names)
{
    // fromHall goes unused here, but the check inside this call is what makes "on the way here"
    // true.
    const Whereabouts at = whereTheCodeIs(names);
    return "They are scratched in " + at.alcove + ", off " + at.offRoom + ", on the way here from the hall.";
}

const ScreenWords& wordsOf(int heldFrame)
{
    const auto* found = std::find_if(std::begin(kScreens), std::end(kScreens),
                                     [&](const Screen& screen) { return screen.frame == heldFrame; });
    if (found == std::end(kScreens))
        throw std::runtime_error("no words for held frame " + std::to_string(heldFrame));
    // The reference points into the constant table, so it stays valid for the whole run.
    return found->words;
}

std::string storyLabel(const scene::Binding& binding, const MapNames& names)
{
    const auto* found = std::find_if(std::begin(kButtonLabels), std::end(kButtonLabels),
                                     [&](const ButtonLabel& row) { return row.control == binding.control; });
    if (found != std::end(kButtonLabels))
        return std::string(found->label);
    // A new button that leads onward needs a row in kButtonLabels; without one nothing throws and
    // it reads as a way back.
    return "Back to " + names.nameOf(binding.target);
}

// The result refers into the records that storyHeldFrames gives, so these must outlive its use.
const scene::Binding& bindingOf(int heldFrame, std::string_view control)
{
    for (const scene::HeldFrame& record : scene::storyHeldFrames()) {
        if (record.frame != heldFrame)
            continue;
        for (const scene::Binding& binding : record.bindings) {
            if (binding.control == control)
                return binding;
        }
    }
    // Reached both when no record has the frame and when its records lack the control.
    throw std::runtime_error("frame " + std::to_string(heldFrame) + " binds no " + std::string(control));
}

artwork::Placement caption(Span span, std::string_view text, const artwork::Rect& rect)
{
    return picture(span, rect, labelled(std::string(text), colour::kCaption, 30));
}

artwork::Placement hint(Span span, std::string_view text)
{
    return picture(span, kHintRect, labelled(std::string(text), colour::kCaption, 26));
}

// Both ends are inclusive: addIntro counts its frames as last - first + 1.
Span spanOf(scene::FrameSpan frames) { return {frames.first, frames.last}; }

void addStory(Placements& scene, int sceneFrames, const MapNames& names, const PropPlan& plan)
{
    // First of the story's placements, so it lies beneath the rest. The parts append as they go,
    // and one that throws leaves the earlier placements in the scene.
    scene.push_back(picture({1, sceneFrames}, kFullCanvas, plain(0x08080c)));
    addTitleScreen(scene, names);
    addIntro(scene);
    addFrontDoor(scene, names, plan);
    addCodeDoor(scene, names);
    addBehindTheDoor(scene, names, plan);
    addEncounter(scene, names);
    addCaught(scene, names);
    addEscape(scene, names);
    addEnding(scene);
}

}  // namespace art
