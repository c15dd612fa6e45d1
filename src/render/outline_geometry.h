// Plane geometry for drawing filled outlines: a shape's outline as a ring of points, cut into
// triangles, and pushed outwards or inwards along its corners for a soft, anti-aliased edge.
// Everything here is in output pixels, y pointing down.
#pragma once

#include <vector>

namespace render {

struct Vec2 {
    double x = 0, y = 0;
};

using Ring = std::vector<Vec2>;  // a closed outline: the last point joins the first

// Removes points that repeat the one before them (the ring closing on itself included), which
// would have no direction.
void dropRepeatedPoints(Ring& ring);

// Twice the area enclosed, positive when the ring turns the way a rectangle listed top left,
// top right, bottom right, bottom left does (clockwise on screen).
double signedArea2(const Ring& ring);

// Triangles covering the ring's inside, as index triples into the ring. Convex or concave
// rings are cut exactly; a self-crossing one still gets triangles (never an endless loop),
// though where it crosses itself the cover is only approximate.
std::vector<int> triangulate(const Ring& ring);

// For each point of the ring, the unit direction pointing out of the shape along its two edges,
// lengthened at corners (up to a limit) so that the ring moved by d along them stays d away
// from each edge.
std::vector<Vec2> outwardOffsets(const Ring& ring);

// The points of an ellipse (or circle) outline, enough of them that no edge is longer than a
// few pixels.
Ring ellipseRing(double cx, double cy, double rx, double ry);

// A rectangle with quarter-circle corners of radius r.
Ring roundRectRing(double x, double y, double w, double h, double r);

// The outline of a polyline stroked with width `width`, flat ends, mitred joins: left side
// forward, right side back. Its triangles are `strokeTriangles(pointCount)`.
Ring strokeRing(const std::vector<Vec2>& points, double width);
std::vector<int> strokeTriangles(int pointCount);

}  // namespace render
