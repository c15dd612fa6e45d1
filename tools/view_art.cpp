/*
 * Builds the list of placements for one view, where later entries lie over earlier ones. addView
 * first plans the slots for exits and prop, because the furniture needs to know which places to
 * leave free. It then appends room, furniture, exits and prop, and ends with the mat and title.
 * The small helpers make those last two, each as a frame and a label that can be placed
 * separately.
 */
#include "view_art.h"

#include "exit_art.h"
#include "furniture_art.h"
#include "room_art.h"

namespace art {

using artwork::Placement;
using artwork::Rect;

namespace {

constexpr std::uint32_t kBrass = 0x8a6a3a;

// Grows the rectangle by the margin on all four sides, so a margin of 6 adds 12 to the width and
// height and the centre stays put.
Placement framing(Span span, const Rect& r, double by)
{
    return picture(span, {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}, plain(kBrass, artwork::Shape::RoundRect));
}

}  // namespace

Placement matFrame(Span span) { return framing(span, kBackRect, 6); }

Placement wayBackButton(Span span, std::string control, std::string label)
{
    return button(std::move(control), span, kBackRect, labelled(std::move(label), colour::kMat, 30));
}

Placement titleFrame(Span span) { return framing(span, kTitleRect, 4); }

Placement titleLabel(Span span, std::string title)
{
    return picture(span, kTitleRect, labelled(std::move(title), colour::kPlaque, 40));
}

void addWayBack(std::vector<Placement>& scene, Span span, std::string control, std::string label)
{
    scene.push_back(matFrame(span));
    scene.push_back(wayBackButton(span, std::move(control), std::move(label)));
}

void addTitle(std::vector<Placement>& scene, Span span, std::string title)
{
    scene.push_back(titleFrame(span));
    scene.push_back(titleLabel(span, std::move(title)));
}

void addView(std::vector<Placement>& scene, const ViewLayout& layout, std::vector<Placement>* onTop)
{
    std::optional<Rect> propSize;
    // The cabinet wins if a prop is set too. Only the size matters here; the planner picks the
    // position.
    if (layout.cabinet)
        propSize = Rect{0, 0, kCabinetWidth, kCabinetHeight};
    else if (layout.prop)
        propSize = Rect{0, 0, kPropWidth, kPropHeight};
    std::vector<Way> ways;
    for (const ViewExit& exit : layout.exits)
        ways.push_back(exit.way);

    const RoomView room(layout.depth);
    const SlotPlan slots = planSlots(room, ways, propSize);
    // The mat's place stays free even when the view has no way back.
    std::vector<Rect> keepFree{kBackRect};
    for (const Slot& slot : slots.exits)
        keepFree.push_back(slot.box);
    if (slots.prop)
        keepFree.push_back(slots.prop->box);
    if (layout.extraPlace)
        keepFree.push_back(*layout.extraPlace);

    // Seeding from the place's name starts the dice the same way each time that place is drawn.
    Dice dice(seedOf(layout.place.name));
    drawRoom(scene, layout.span, room, layout.look, dice);
    drawFurniture(scene, layout.span, room, layout.place, layout.look.palette, keepFree, dice);
    // Whoever sets drawExtra must set extraPlace as well.
    if (layout.drawExtra)
        layout.drawExtra(scene, *layout.extraPlace);
    // Buttons wait until the art of all exits is in, so a later exit's art can't cover an earlier
    // exit's button.
    std::vector<Placement> buttons;
    for (std::size_t i = 0; i < layout.exits.size(); ++i) {
        const ViewExit& exit = layout.exits[i];
        ExitArt art = drawExit(slots.exits[i], exit.way, exit.control, exit.label, layout.look.palette, layout.span);
        scene.insert(scene.end(), art.art.begin(), art.art.end());
        buttons.push_back(std::move(art.button));
    }
    scene.insert(scene.end(), buttons.begin(), buttons.end());
    if (slots.prop) {
        const Rect& spot = slots.prop->box;
        scene.push_back(layout.cabinet ? clip("cabinet", kCabinetSymbol, layout.span, spot)
                                       : propClip(*layout.prop, layout.span, spot.x, spot.y));
    }
    const std::string title = layout.title.empty() ? layout.place.name : layout.title;
    // The caller supplies the frames in this case.
    if (onTop) {
        if (layout.back)
            onTop->push_back(wayBackButton(layout.span, layout.back->control, layout.back->label));
        onTop->push_back(titleLabel(layout.span, title));
        return;
    }
    if (layout.back)
        addWayBack(scene, layout.span, layout.back->control, layout.back->label);
    addTitle(scene, layout.span, title);
}

}  // namespace art
