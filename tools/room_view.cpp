/*
 * Works out where points of a box-shaped room fall on the canvas. The constructor fixes the far
 * wall and nothing changes afterwards: floor and ceiling points lie between the canvas edge and
 * that wall, while side wall points are found from the vanishing point. The patch methods gather
 * four points into a Quad, which then places shapes inside itself. Values outside the stated
 * ranges are not clamped but carry on along the same lines.
 */
#include "room_view.h"

#include <cmath>

namespace art {

namespace {

Vec towardVanishing(Vec from, double share)
{
    return {from.x + (kVanishingPoint.x - from.x) * share, from.y + (kVanishingPoint.y - from.y) * share};
}

Vec between(Vec a, Vec b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

}  // namespace

Vec Quad::at(double u, double v) const
{
    // The names bind by position, so they must follow the order in which Quad lists its corners.
    const auto& [bl, br, tr, tl] = corners;
    const Vec bottom = between(bl, br, u);
    const Vec top = between(tl, tr, u);
    return between(bottom, top, v);
}

std::vector<Vec> Quad::at(const std::vector<Vec>& local) const
{
    std::vector<Vec> out;
    for (const Vec& p : local)
        out.push_back(at(p.x, p.y));
    return out;
}

artwork::Rect Quad::bounds() const { return boundsOf(std::vector<Vec>(corners.begin(), corners.end())); }

RoomView::RoomView(double farScale)
{
    // Moving the corners by 1 - farScale leaves a wall farScale times the canvas. On a 720 x 1280
    // canvas, 0.3 gives a corner at (252, 420) and a size of 216 x 384.
    const Vec topLeft = towardVanishing({0, 0}, 1 - farScale);
    const Vec bottomRight = towardVanishing({kCanvasWidth, kCanvasHeight}, 1 - farScale);
    far_ = {std::round(topLeft.x), std::round(topLeft.y), std::round(bottomRight.x - topLeft.x),
            std::round(bottomRight.y - topLeft.y)};
}

Vec RoomView::onLeftWall(double x, double height) const
{
    // On that canvas x = 252 is a share of 0.7, which puts the floor line at 804 and the ceiling
    // line at 420, so height 0.5 gives y = 612.
    const double share = x / kVanishingPoint.x;
    const Vec floorAt = towardVanishing({0, kCanvasHeight}, share);
    const Vec ceilingAt = towardVanishing({0, 0}, share);
    return {x, floorAt.y + (ceilingAt.y - floorAt.y) * height};
}

Vec RoomView::onRightWall(double x, double height) const
{
    // Mirroring holds only while the vanishing point is at half the canvas' width.
    const Vec mirrored = onLeftWall(x, height);
    return {kCanvasWidth - mirrored.x, mirrored.y};
}

Vec RoomView::onFloor(double across, double depth) const
{
    const Vec nearPoint{kCanvasWidth * across, kCanvasHeight};
    const Vec farPoint{far_.x + far_.w * across, far_.y + far_.h};
    return between(nearPoint, farPoint, depth);
}

Vec RoomView::onCeiling(double across, double depth) const
{
    const Vec nearPoint{kCanvasWidth * across, 0};
    const Vec farPoint{far_.x + far_.w * across, far_.y};
    return between(nearPoint, farPoint, depth);
}

Quad RoomView::leftWallPatch(double x0, double x1, double h0, double h1) const
{
    return {{onLeftWall(x0, h0), onLeftWall(x1, h0), onLeftWall(x1, h1), onLeftWall(x0, h1)}};
}

Quad RoomView::rightWallPatch(double x0, double x1, double h0, double h1) const
{
    // A larger x is further from the right edge and so further left on the screen, hence x1 comes
    // first.
    return {{onRightWall(x1, h0), onRightWall(x0, h0), onRightWall(x0, h1), onRightWall(x1, h1)}};
}

// Seen from the room, the floor's near edge is its bottom and the ceiling's far edge is.
Quad RoomView::floorPatch(double a0, double a1, double d0, double d1) const
{
    return {{onFloor(a0, d0), onFloor(a1, d0), onFloor(a1, d1), onFloor(a0, d1)}};
}

Quad RoomView::ceilingPatch(double a0, double a1, double d0, double d1) const
{
    return {{onCeiling(a0, d1), onCeiling(a1, d1), onCeiling(a1, d0), onCeiling(a0, d0)}};
}

Quad RoomView::farWallPatch(double u0, double u1, double v0, double v1) const
{
    // Canvas y grows downward while v grows upward, hence 1 - v.
    const auto point = [&](double u, double v) { return Vec{far_.x + far_.w * u, far_.y + far_.h * (1 - v)}; };
    return {{point(u0, v0), point(u1, v0), point(u1, v1), point(u0, v1)}};
}

std::vector<Vec> RoomView::leftWall() const
{
    // Uses the corners of far_ itself, as the other three outlines do, so that neighbouring
    // surfaces meet without a gap.
    return {{0, 0}, {far_.x, far_.y}, {far_.x, far_.y + far_.h}, {0, kCanvasHeight}};
}

std::vector<Vec> RoomView::rightWall() const
{
    const double right = far_.x + far_.w;
    return {{right, far_.y}, {kCanvasWidth, 0}, {kCanvasWidth, kCanvasHeight}, {right, far_.y + far_.h}};
}

std::vector<Vec> RoomView::floor() const
{
    const double right = far_.x + far_.w, bottom = far_.y + far_.h;
    return {{far_.x, bottom}, {right, bottom}, {kCanvasWidth, kCanvasHeight}, {0, kCanvasHeight}};
}

std::vector<Vec> RoomView::ceiling() const
{
    return {{0, 0}, {kCanvasWidth, 0}, {far_.x + far_.w, far_.y}, {far_.x, far_.y}};
}

}  // namespace art
