/*
 * Finds the patches of a room where an exit can open and deals them out to the exits. slotsOf
 * lists the candidates that the room's proportions allow; planSlots has tryPlan deal them once for
 * each possible prop spot, or once without a prop, and keeps the cheapest result. Dealing is
 * greedy and never takes a slot back, so the order of the exits affects both who gets what and
 * whether they fit at all. Distances are measured between the upright boxes, not the slanted
 * quads.
 */
#include "exit_slots.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace art {

using artwork::Rect;

namespace {

// Doorways low on a side wall, and openings high above them, between these distances from the
// canvas' side edge; each kept clear of the far wall's corner.
constexpr double kLowDoor[2] = {64, 184};
constexpr double kHighDoors[2][2] = {{24, 128}, {144, 240}};
constexpr double kLowDoorTop = 0.5;  // of the wall's height
constexpr double kHighDoorBottom = 0.64, kHighDoorTop = 0.86;
constexpr double kClearOfCorner = 12;
constexpr double kAheadShare = 0.56, kAheadLeast = 120, kAheadMost = 160;
constexpr double kAheadHeightShare = 0.64, kAheadTallest = 250;
constexpr double kHatchAcross[2] = {0.3, 0.7};
constexpr double kHatchDepth = 0.28;
constexpr double kCeilingHatchAcross[2] = {0.36, 0.64};
constexpr double kCeilingHatchDepth[2] = {0.42, 0.78};
constexpr double kPropSideMargin = 24;

// A touch target on whole pixels, around the quad.
Slot slotOf(Side side, const Quad& quad)
{
    // Both edges are rounded outward and the size is taken between them. From x 10.6 and width
    // 20.6 the right edge is 31.2, so the box runs from 10 to 32; rounding the width alone to 21
    // would stop at 31, short of the quad.
    const Rect b = quad.bounds();
    const double left = std::floor(b.x), top = std::floor(b.y);
    return {side, quad, {left, top, std::ceil(b.x + b.w) - left, std::ceil(b.y + b.h) - top}};
}

Slot rectSlot(Side side, const Rect& r)
{
    // Corners go bottom left, bottom right, top right, top left, so that v runs upward although
    // canvas y runs down.
    return slotOf(side, {{Vec{r.x, r.y + r.h}, Vec{r.x + r.w, r.y + r.h}, Vec{r.x + r.w, r.y}, Vec{r.x, r.y}}});
}

// The sides each way of going prefers, best first.
std::vector<Side> preferred(Way way)
{
    // A side's position in its list is also its cost in tryPlan, so reordering a list changes
    // which plan wins, not only which side is tried first.
    switch (way) {
    case Way::Door:
    case Way::Arch:
        return {Side::Ahead, Side::Left, Side::Right, Side::LeftHigh, Side::RightHigh};
    case Way::StairsUp:
        return {Side::Left, Side::Right, Side::Ahead, Side::LeftHigh, Side::RightHigh};
    case Way::Ladder:
        return {Side::Ceiling, Side::LeftHigh, Side::RightHigh};
    case Way::StairsDown:
        return {Side::Floor, Side::Left, Side::Right, Side::Ahead};
    }
    return {};
}

// The targets every screen has: the way back, the title (which is drawn over the view), and the
// front ends' controls in the corner beside it.
const std::vector<Rect>& fixedPlaces()
{
    static const std::vector<Rect> places{kBackRect, kTitleRect, components::kControlCorner};
    return places;
}

// The boxes a new target must keep its distance from, beginning with the fixed places. fits only
// asks; the caller must follow it with take. Each tryPlan starts its own, so a failed attempt
// leaves nothing behind.
class Taken {
public:
    Taken() : boxes_(fixedPlaces()) {}
    bool fits(const Rect& box) const
    {
        return std::all_of(boxes_.begin(), boxes_.end(),
                           [&](const Rect& other) { return gapBetween(box, other) >= kTargetGap; });
    }
    void take(const Rect& box) { boxes_.push_back(box); }

private:
    std::vector<Rect> boxes_;
};

std::vector<Slot> propSpots(const Rect& size)
{
    // The prop's foot stands kTargetGap above the way back. Only the width and height of size are
    // used. The middle spot comes first and so wins ties in planSlots.
    const double top = kBackRect.y - kTargetGap - size.h;
    return {rectSlot(Side::PropSpot, {(kCanvasWidth - size.w) / 2, top, size.w, size.h}),
            rectSlot(Side::PropSpot, {kPropSideMargin, top, size.w, size.h}),
            rectSlot(Side::PropSpot, {kCanvasWidth - kPropSideMargin - size.w, top, size.w, size.h})};
}

// Gives each exit a slot, with the prop (if any) at `propSpot`, and counts how far down their
// lists of preferred sides the exits had to go (a side they do not prefer counts most). Empty
// when they do not all fit.
struct Scored {
    SlotPlan plan;
    std::size_t cost = 0;
};

std::optional<Scored> tryPlan(const std::vector<Slot>& slots, const std::vector<Way>& exits,
                              const std::optional<Slot>& propSpot)
{
    Taken taken;
    std::vector<bool> used(slots.size(), false);
    Scored scored;
    if (propSpot) {
        taken.take(propSpot->box);
        scored.plan.prop = propSpot;
    }
    for (const Way way : exits) {
        std::vector<Side> sides = preferred(way);
        const std::size_t preferredCount = sides.size();
        // Adds the sides this way does not prefer, in the slots' order, as a last resort behind
        // the preferred ones.
        for (const Slot& slot : slots) {
            if (std::find(sides.begin(), sides.end(), slot.side) == sides.end())
                sides.push_back(slot.side);
        }
        std::optional<std::size_t> chosen;
        for (std::size_t rank = 0; rank < sides.size() && !chosen; ++rank) {
            for (std::size_t i = 0; i < slots.size() && !chosen; ++i) {
                // Slots of one side are tried in slotsOf's order, so the high opening nearer the
                // canvas edge goes first.
                if (!used[i] && slots[i].side == sides[rank] && taken.fits(slots[i].box)) {
                    chosen = i;
                    // Stairs up placed ahead cost 2, their rank. A ladder prefers three sides, so
                    // the first side beyond them has rank 3 and costs 30, which outweighs several
                    // small compromises by other exits.
                    scored.cost += rank < preferredCount ? rank : 10 * rank;
                }
            }
        }
        // One exit without a slot fails the whole attempt; earlier choices are not revised.
        if (!chosen)
            return std::nullopt;
        used[*chosen] = true;
        taken.take(slots[*chosen].box);
        // Keeps plan.exits in step with exits: the slot at an index belongs to the exit at that
        // index.
        scored.plan.exits.push_back(slots[*chosen]);
    }
    return scored;
}

}  // namespace

std::vector<Slot> slotsOf(const RoomView& room)
{
    const Rect& far = room.farWall();
    std::vector<Slot> slots;

    // A far wall 200 wide gives 112, raised to 120; one 300 wide gives 168, cut to 160. The check
    // below then needs a wall at least 144 wide, or there is no doorway ahead.
    const double aheadWidth = std::clamp(far.w * kAheadShare, kAheadLeast, kAheadMost);
    const double aheadHeight = std::min(far.h * kAheadHeightShare, kAheadTallest);
    if (aheadWidth <= far.w - 2 * kClearOfCorner)
        slots.push_back(rectSlot(
            Side::Ahead, {far.x + (far.w - aheadWidth) / 2, far.y + far.h - aheadHeight, aheadWidth, aheadHeight}));

    const double corner = far.x - kClearOfCorner;
    const auto sidePair = [&](Side left, Side right, double nearX, double farX, double low, double high) {
        // The left corner decides for both walls, so openings come in pairs or not at all. With
        // the corner limit at 220 the low doors (to 184) and first high ones (to 128) fit, while
        // the second high pair (to 240) is left out.
        if (farX > corner)
            return;
        slots.push_back(slotOf(left, room.leftWallPatch(nearX, farX, low, high)));
        slots.push_back(slotOf(right, room.rightWallPatch(nearX, farX, low, high)));
    };
    sidePair(Side::Left, Side::Right, kLowDoor[0], kLowDoor[1], 0, kLowDoorTop);
    for (const auto& door : kHighDoors)
        sidePair(Side::LeftHigh, Side::RightHigh, door[0], door[1], kHighDoorBottom, kHighDoorTop);

    // Depth here is a share of far.y, the ceiling's height on the canvas. If the title and its gap
    // end at 90 and far.y is 180, the hatch starts at 0.5 instead of 0.42, clear of the title.
    const double nearest = std::max(kCeilingHatchDepth[0], (kTitleRect.y + kTitleRect.h + kTargetGap) / far.y);
    slots.push_back(slotOf(Side::Ceiling, room.ceilingPatch(kCeilingHatchAcross[0], kCeilingHatchAcross[1], nearest,
                                                            kCeilingHatchDepth[1])));

    const double floorFar = far.y + far.h;
    // Floor depth counts from the canvas' bottom edge, 0, to the foot of the far wall, 1. The
    // hatch starts just above the way back and its gap, and is left out when its far edge would
    // reach the wall.
    const double nearDepth = (kCanvasHeight - (kBackRect.y - kTargetGap)) / (kCanvasHeight - floorFar);
    if (nearDepth + kHatchDepth < 1)
        slots.push_back(
            slotOf(Side::Floor, room.floorPatch(kHatchAcross[0], kHatchAcross[1], nearDepth, nearDepth + kHatchDepth)));
    return slots;
}

SlotPlan planSlots(const RoomView& room, const std::vector<Way>& exits, const std::optional<Rect>& propSize)
{
    const std::vector<Slot> slots = slotsOf(room);
    std::vector<std::optional<Slot>> propOptions;
    if (propSize) {
        for (const Slot& spot : propSpots(*propSize))
            propOptions.push_back(spot);
    } else {
        // One empty option makes the loop below run once without a prop; an empty list would end
        // in the throw.
        propOptions.push_back(std::nullopt);
    }
    std::optional<Scored> best;
    for (const auto& spot : propOptions) {
        auto scored = tryPlan(slots, exits, spot);
        // Strictly less, so the earlier spot is kept on equal cost.
        if (scored && (!best || scored->cost < best->cost))
            best = std::move(scored);
    }
    if (best)
        return best->plan;
    throw std::runtime_error(std::to_string(exits.size()) + " exits and " + (propSize ? "a prop" : "no prop") +
                             " do not fit in one view");
}

double gapBetween(const Rect& a, const Rect& b)
{
    // On each axis the larger difference is the gap, negative where the rects overlap. The larger
    // axis wins, so being clear along one is enough: 20 across and 5 down give 20, not the
    // diagonal. Touching rects give 0.
    const double across = std::max(b.x - (a.x + a.w), a.x - (b.x + b.w));
    const double down = std::max(b.y - (a.y + a.h), a.y - (b.y + b.h));
    return std::max(across, down);
}

}  // namespace art
