// The code door at the end of the map, with its field and Open button, and the passage behind it.
#include "colour.h"
#include "story_screens.h"
#include "view_art.h"

namespace art {

using artwork::GradientDirection;
using artwork::Rect;
using artwork::Shape;

namespace {

// Centred on the 720-wide canvas, 160 units clear on each side. Its foot is at 316 + 460 = 776,
// and the stone arch around it runs 20 further, to 796, where the plate begins.
constexpr Rect kDoor{160, 316, 400, 460};  // below the caption and its second line
constexpr Rect kPlate{80, 796, 560, 244};
constexpr Rect kField{112, 816, 496, 100};
// The rims drawn around the field (8) and this button (6) nearly meet: one ends at 816 + 100 + 8 =
// 924, the other starts at 932 - 6 = 926. Moving either rectangle by more than 2 makes them
// overlap.
constexpr Rect kOpenKey{232, 932, 256, kTargetSize};
constexpr std::uint32_t kDisplay = 0x0b2a14;
constexpr std::uint32_t kDigits = 0x9dffa0;

// Works from back to front, since later placements cover earlier ones. All but the wall and floor
// are measured from kDoor, so they follow it if it moves.
void drawDoor(Placements& scene, Span span)
{
    const Rect& d = kDoor;
    // stone around the door, the door in its frame, its panels, iron bands, a ring
    scene.push_back(picture(span, kFullCanvas, blend(0x2a2a30, 0x121216)));
    scene.push_back(picture(span, {0, 860, kCanvasWidth, kCanvasHeight - 860}, blend(0x24201c, 0x0c0a08)));
    scene.push_back(
        polygon(span, archPoints({d.x - 40, d.y - 40, d.w + 80, d.h + 60}, 120), blend(0x5a5a62, 0x34343a)));
    scene.push_back(polygon(span, archPoints(d, 100), blend(0x6a4020, 0x3a2010, GradientDirection::Right)));
    // Two columns, 140 wide, at x = 200 and 380, leaving 40 at each edge and 40 between them.
    for (const double x : {d.x + 40, d.x + d.w / 2 + 20})
        for (const double y : {d.y + d.h * 0.25, d.y + d.h * 0.64})
            scene.push_back(picture(span, {x, y, d.w / 2 - 60, d.h * 0.3}, blend(0x5a3418, 0x3a2010)));
    // Drawn after the panels because the lower band, from about 702 to 724, crosses the lower
    // pair.
    for (const double y : {d.y + d.h * 0.2, d.y + d.h * 0.84})
        scene.push_back(picture(span, {d.x, y, d.w, 22}, plain(0x2a2a2a)));
    const double ringY = d.y + d.h * 0.54;
    scene.push_back(picture(span, {d.x + d.w - 90, ringY, 44, 44}, plain(0xb08a30, Shape::Ellipse)));
    // The ring's hole: inset by (44 - 24) / 2 = 10 and filled with the door's darker brown.
    scene.push_back(picture(span, {d.x + d.w - 80, ringY + 10, 24, 24}, plain(0x3a2010, Shape::Ellipse)));
}

// The brass plate that holds the field and its Open button.
void drawPlate(Placements& scene, Span span)
{
    const Rect& k = kPlate;
    scene.push_back(picture(span, {k.x - 6, k.y - 6, k.w + 12, k.h + 12}, plain(0x3a2a10, Shape::RoundRect)));
    scene.push_back(picture(span, k, blend(0xc8a048, 0x7a5a20, GradientDirection::Down, Shape::RoundRect)));
    // The far offset is the 14 margin plus the stud's own 12, so all four studs sit equally far
    // from their corners.
    for (const double x : {k.x + 14, k.x + k.w - 26})
        for (const double y : {k.y + 14, k.y + k.h - 26})
            scene.push_back(picture(span, {x, y, 12, 12}, plain(0x5a4216, Shape::Ellipse)));
    scene.push_back(
        picture(span, {kField.x - 8, kField.y - 8, kField.w + 16, kField.h + 16}, plain(0x1a1a12, Shape::RoundRect)));
}

}  // namespace

// The door and plate go in first so that the field and buttons lie on top of them.
void addCodeDoor(Placements& scene, const MapNames& names)
{
    const Span door = onFrame(scene::kDoorFrame);
    const ScreenWords& words = wordsOf(scene::kDoorFrame);
    drawDoor(scene, door);
    drawPlate(scene, door);
    // The empty field says what it is for: a tap starts typing there.
    scene.push_back(textField(std::string(scene::kDoorField), door, kField, kDisplay, kDigits, "Tap to type"));
    scene.push_back(picture(door, {kOpenKey.x - 6, kOpenKey.y - 6, kOpenKey.w + 12, kOpenKey.h + 12},
                            plain(0x2a3a1a, Shape::RoundRect)));
    scene.push_back(button(std::string(scene::kDoorButton), door, kOpenKey, labelled("Open", 0x1e5a24, 40)));
    const scene::Binding& back = bindingOf(scene::kDoorFrame, "q651_btn");
    addWayBack(scene, door, std::string(back.control), storyLabel(back, names));
    addTitle(scene, door, std::string(words.title));
    scene.push_back(caption(door, words.caption));
    scene.push_back(hint(door, codeDoorHint(names)));
}

void addBehindTheDoor(Placements& scene, const MapNames& names, const PropPlan& plan)
{
    const int frame = scene::kBehindDoorFrame;
    const ScreenWords& words = wordsOf(frame);
    ViewLayout layout;
    layout.span = onFrame(frame);
    // The title shown comes from the story's words, while the look below is chosen by fixed
    // values, so rewording the title leaves the colours alone.
    layout.place = {scene::LocationKind::Passage, "Passage", 0, std::string(words.title)};
    layout.look = lookOf({scene::LocationKind::Passage, "Passage", 0, "Passage"}, 5);
    // Pointers let the loop change the palette in place. Each channel keeps 45% of its value, so
    // 200 becomes 90.
    for (std::uint32_t* c : {&layout.look.palette.wall, &layout.look.palette.farWall, &layout.look.palette.floor,
                             &layout.look.palette.ceiling})
        *c = darker(*c, 0.55);  // hardly any light gets this far
    layout.look.palette.light = 0x6a4a5a;
    layout.depth = 0.22;
    const scene::Binding& onward = bindingOf(frame, "q661_btn");
    layout.exits.push_back({std::string(onward.control), storyLabel(onward, names), Way::Arch});
    const scene::Binding& back = bindingOf(frame, "q652_btn");
    layout.back = ViewExit{std::string(back.control), storyLabel(back, names)};
    // The plan must already have an entry for this frame, as no default is given here.
    layout.prop = plan.onStory.at(frame);
    addView(scene, layout);
    scene.push_back(caption(layout.span, words.caption));
}

}  // namespace art
