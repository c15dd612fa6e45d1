/*
 * Builds the empty shell of a room by appending placements to a list, back to front, with its
 * perspective taken from a RoomView. drawRoom lays the five surfaces, lets drawWalls and drawFloor
 * add the lines of the chosen patterns, and ends with a faint ellipse of light over them. Only the
 * wall patterns use the dice, so the floor depends on nothing but the room and its look.
 */
#include "room_art.h"

#include "colour.h"

namespace art {

using artwork::GradientDirection;
using artwork::Placement;

namespace {

constexpr double kPatternWidth = 4;

// A course all round the room at one height: along the left wall from its near edge, across
// the far wall, and back along the right wall.
void allRound(std::vector<Placement>& out, Span span, const RoomView& room, double height, std::uint32_t colour,
              double width)
{
    // The same number serves both side walls, because onRightWall counts x from the canvas' right
    // edge. Two points per wall are enough, since a constant height runs straight toward the
    // vanishing point.
    const double corner = room.farWall().x;
    Outline course = outline({room.onLeftWall(0, height), room.onLeftWall(corner, height),
                              room.onRightWall(corner, height), room.onRightWall(0, height)},
                             lineLook({}, width, colour));
    out.push_back(picture(span, course.rect, std::move(course.look)));
}

// The pattern decides how many values are taken from the dice: eight for Plain, one for Bricks and
// Stones, none for Stripes and Panels.
void drawWalls(std::vector<Placement>& out, Span span, const RoomView& room, const PlaceLook& look, Dice& dice)
{
    const Palette& p = look.palette;
    const artwork::Rect& far = room.farWall();
    const std::uint32_t seam = darker(p.wall, 0.35);
    switch (look.walls) {
    case WallPattern::Plain:
        for (int crack = 0; crack < 2; ++crack) {
            // The start keeps 20 pixels from the near edge and from the far corner, so the far
            // wall must begin more than 40 pixels in.
            const double x = dice.between(20, far.x - 20);
            const double h = dice.between(0.4, 0.8);
            const Vec a = room.onLeftWall(x, h);
            // A braced list is evaluated left to right, so the sideways draw is made before the
            // downward one.
            out.push_back(line(span, a, {a.x + dice.between(10, 30), a.y + dice.between(40, 90)}, 2, seam));
        }
        break;
    case WallPattern::Stripes:
        // a broad band of lighter paper up each side wall
        for (const double x : {far.x * 0.45}) {
            const std::uint32_t stripe = lighter(p.wall, 0.12);
            out.push_back(line(span, room.onLeftWall(x, 0), room.onLeftWall(x, 1), 22, stripe));
            out.push_back(line(span, room.onRightWall(x, 0), room.onRightWall(x, 1), 22, stripe));
        }
        break;
    case WallPattern::Panels: {
        // wood panelling up to a rail at a third of the walls' height
        const double rail = 0.34;
        const std::uint32_t panel = mix(p.wall, p.wood, 0.6);
        // The two sides' gradients mirror each other: the dark end lies at the near edge on either
        // wall, as in drawRoom's shading.
        out.push_back(polygon(span, room.leftWallPatch(0, far.x, 0, rail).at({{0, 0}, {1, 0}, {1, 1}, {0, 1}}),
                              blend(darker(panel, 0.4), panel, GradientDirection::Right)));
        out.push_back(polygon(span, room.rightWallPatch(0, far.x, 0, rail).at({{0, 0}, {1, 0}, {1, 1}, {0, 1}}),
                              blend(panel, darker(panel, 0.4), GradientDirection::Right)));
        break;
    }
    case WallPattern::Bricks:
    case WallPattern::Stones:
        allRound(out, span, room, dice.between(0.3, 0.6), seam, kPatternWidth);
        break;
    }
}

void drawFloor(std::vector<Placement>& out, Span span, const RoomView& room, const PlaceLook& look)
{
    const std::uint32_t seam = darker(look.palette.floor, 0.4);
    switch (look.floor) {
    case FloorPattern::Boards:
        for (const double a : {0.33, 0.67})
            out.push_back(line(span, room.onFloor(a, 0), room.onFloor(a, 1), kPatternWidth, seam));
        break;
    case FloorPattern::Tiles:
        out.push_back(line(span, room.onFloor(0.5, 0), room.onFloor(0.5, 1), kPatternWidth, seam));
        out.push_back(line(span, room.onFloor(0, 0.6), room.onFloor(1, 0.6), kPatternWidth, seam));
        break;
    case FloorPattern::Flagstones:
        out.push_back(line(span, room.onFloor(0, 0.5), room.onFloor(1, 0.5), kPatternWidth, seam));
        // This joint stops at depth 0.5, where the cross seam above lies, so the two depths must
        // change together.
        out.push_back(line(span, room.onFloor(0.7, 0), room.onFloor(0.65, 0.5), kPatternWidth, seam));
        break;
    }
}

}  // namespace

void drawRoom(std::vector<Placement>& out, Span span, const RoomView& room, const PlaceLook& look, Dice& dice)
{
    const Palette& p = look.palette;
    const artwork::Rect& far = room.farWall();
    out.push_back(polygon(span, room.ceiling(), blend(darker(p.ceiling, 0.5), p.ceiling)));
    out.push_back(polygon(span, room.leftWall(), blend(darker(p.wall, 0.55), p.wall, GradientDirection::Right)));
    out.push_back(polygon(span, room.rightWall(), blend(p.wall, darker(p.wall, 0.55), GradientDirection::Right)));
    out.push_back(polygon(span, room.floor(), blend(lighter(p.floor, 0.08), darker(p.floor, 0.5))));
    out.push_back(picture(span, far, blend(lighter(p.farWall, 0.1), darker(p.farWall, 0.15))));
    drawWalls(out, span, room, look, dice);
    drawFloor(out, span, room, look);

    // The room's light falls on the middle of the floor.
    const Vec poolCentre = room.onFloor(0.5, 0.55);
    // The ellipse is 0.36 as high as it is wide, half of that above its centre: a far wall 216
    // wide gives 345.6 by about 124.
    const double poolWidth = far.w * 1.6;
    Placement pool =
        picture(span, {poolCentre.x - poolWidth / 2, poolCentre.y - poolWidth * 0.18, poolWidth, poolWidth * 0.36},
                plain(p.light, artwork::Shape::Ellipse));
    // Equal ends keep the opacity constant over the span.
    pool.alphaFrom = pool.alphaTo = 0.12;
    out.push_back(pool);
}

}  // namespace art
