// A room in one-point perspective: a box seen from its open near end, which is the whole
// canvas. Its far wall is the canvas scaled toward the vanishing point by the room's depth
// factor; walls, floor and ceiling are the four trapezoids between the two.
#pragma once

#include "art_kit.h"

#include <array>

namespace art {

inline constexpr Vec kVanishingPoint{kCanvasWidth / 2, 600};

// A patch of one of the room's surfaces as it is seen: a quadrilateral on the canvas.
struct Quad {
    // Bottom left, bottom right, top right, top left, as seen.
    std::array<Vec, 4> corners;

    // A point at `u` across (0 left, 1 right) and `v` up (0 bottom, 1 top), and a shape given
    // in those terms.
    Vec at(double u, double v) const;
    std::vector<Vec> at(const std::vector<Vec>& local) const;
    artwork::Rect bounds() const;
};

class RoomView {
public:
    // `farScale`: the far wall's size as a share of the canvas, small for a deep room.
    explicit RoomView(double farScale);

    const artwork::Rect& farWall() const { return far_; }

    // The left wall at canvas x (0 at the near edge, farWall().x at the far one): the point at
    // `height` of the wall, 0 on the floor line and 1 on the ceiling line. The right wall
    // mirrors it: x counts from the canvas' right edge.
    Vec onLeftWall(double x, double height) const;
    Vec onRightWall(double x, double height) const;
    // The floor at `across` (0 left wall, 1 right wall) and `depth` (0 near edge, 1 far wall),
    // on the straight lines toward the vanishing point (depth is linear on the screen).
    Vec onFloor(double across, double depth) const;
    Vec onCeiling(double across, double depth) const;

    // Patches: on a side wall between distances x0 < x1 from the canvas' side edge and heights
    // h0 < h1; on the floor or ceiling between across a0 < a1 and depths d0 < d1; on the far
    // wall between u0 < u1 across and v0 < v1 up.
    Quad leftWallPatch(double x0, double x1, double h0, double h1) const;
    Quad rightWallPatch(double x0, double x1, double h0, double h1) const;
    Quad floorPatch(double a0, double a1, double d0, double d1) const;
    Quad ceilingPatch(double a0, double a1, double d0, double d1) const;
    Quad farWallPatch(double u0, double u1, double v0, double v1) const;

    // The corners of each surface, clockwise from the top left.
    std::vector<Vec> leftWall() const;
    std::vector<Vec> rightWall() const;
    std::vector<Vec> floor() const;
    std::vector<Vec> ceiling() const;

private:
    artwork::Rect far_;
};

}  // namespace art
