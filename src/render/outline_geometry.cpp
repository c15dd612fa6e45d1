#include "render/outline_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace render {

namespace {

// How far a corner's offset may stretch before a sharp spike is cut short.
constexpr double kMiterLimit = 2.0;
// The longest edge, in pixels, that stands in for a piece of a curve.
constexpr double kCurveStep = 3.0;

Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
Vec2 operator*(Vec2 a, double k) { return {a.x * k, a.y * k}; }
double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// Not std::hypot: its care for overflow is slow, and output pixels are far from it.
double length(Vec2 a) { return std::sqrt(dot(a, a)); }

bool samePoint(Vec2 a, Vec2 b) { return length(a - b) < 1e-6; }

// The unit normal on the left of the direction from a to b (on screen, y down: turned
// anticlockwise); a zero vector for a zero-length edge.
Vec2 leftNormal(Vec2 a, Vec2 b)
{
    const Vec2 d = b - a;
    const double len = length(d);
    return len > 0 ? Vec2{d.y / len, -d.x / len} : Vec2{};
}

// The offset at a corner where two edges with unit normals n0 and n1 meet, so that moving the
// corner by d along it keeps d from both edges.
Vec2 cornerOffset(Vec2 n0, Vec2 n1)
{
    const Vec2 sum = n0 + n1;
    const double len = length(sum);
    if (len < 1e-9)
        return n0;  // the outline turns right back on itself
    const Vec2 mid = sum * (1 / len);
    return mid * std::min(1 / dot(mid, n0), kMiterLimit);
}

// Whether p lies strictly inside the triangle abc, which turns the positive way.
bool strictlyInside(Vec2 p, Vec2 a, Vec2 b, Vec2 c)
{
    return cross(b - a, p - a) > 0 && cross(c - b, p - b) > 0 && cross(a - c, p - c) > 0;
}

int curveSteps(double arcLength, int least, int most)
{
    return std::clamp(static_cast<int>(std::ceil(arcLength / kCurveStep)), least, most);
}

// The points without those that repeat the one before them.
std::vector<Vec2> withoutRepeats(const std::vector<Vec2>& points)
{
    std::vector<Vec2> kept;
    kept.reserve(points.size());
    for (const Vec2& p : points) {
        if (kept.empty() || !samePoint(kept.back(), p))
            kept.push_back(p);
    }
    return kept;
}

}  // namespace

void dropRepeatedPoints(Ring& ring)
{
    ring = withoutRepeats(ring);
    while (ring.size() > 1 && samePoint(ring.front(), ring.back()))
        ring.pop_back();
}

double signedArea2(const Ring& ring)
{
    double sum = 0;
    for (std::size_t i = 0; i < ring.size(); ++i)
        sum += cross(ring[i], ring[(i + 1) % ring.size()]);
    return sum;
}

std::vector<int> triangulate(const Ring& ring)
{
    std::vector<int> triangles;
    if (ring.size() < 3)
        return triangles;
    // Ear clipping on the ring walked the positive way round.
    std::vector<int> left(ring.size());
    std::iota(left.begin(), left.end(), 0);
    if (signedArea2(ring) < 0)
        std::reverse(left.begin(), left.end());
    auto at = [&](int index) { return ring[static_cast<std::size_t>(index)]; };
    while (left.size() > 3) {
        const std::size_t n = left.size();
        std::size_t ear = 0;  // when no corner is an ear (a self-crossing ring), cut the first
        for (std::size_t k = 0; k < n; ++k) {
            const int a = left[(k + n - 1) % n], b = left[k], c = left[(k + 1) % n];
            if (cross(at(b) - at(a), at(c) - at(b)) < 0)
                continue;  // a reflex corner
            const bool empty = std::none_of(left.begin(), left.end(), [&](int p) {
                return p != a && p != b && p != c && strictlyInside(at(p), at(a), at(b), at(c));
            });
            if (empty) {
                ear = k;
                break;
            }
        }
        triangles.insert(triangles.end(), {left[(ear + n - 1) % n], left[ear], left[(ear + 1) % n]});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    triangles.insert(triangles.end(), left.begin(), left.end());
    return triangles;
}

std::vector<Vec2> outwardOffsets(const Ring& ring)
{
    const std::size_t n = ring.size();
    std::vector<Vec2> offsets(n);
    if (n < 2)
        return offsets;
    // The left normal points out of a ring that turns the positive way (clockwise on screen).
    const double out = signedArea2(ring) > 0 ? 1.0 : -1.0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 before = leftNormal(ring[(i + n - 1) % n], ring[i]) * out;
        const Vec2 after = leftNormal(ring[i], ring[(i + 1) % n]) * out;
        offsets[i] = cornerOffset(before, after);
    }
    return offsets;
}

Ring ellipseRing(double cx, double cy, double rx, double ry)
{
    const double perimeter = 2 * std::numbers::pi * std::sqrt((rx * rx + ry * ry) / 2);
    const int steps = curveSteps(perimeter, 12, 720);
    Ring ring;
    ring.reserve(static_cast<std::size_t>(steps));
    for (int k = 0; k < steps; ++k) {
        const double angle = 2 * std::numbers::pi * k / steps;
        ring.push_back({cx + rx * std::cos(angle), cy + ry * std::sin(angle)});
    }
    return ring;
}

Ring roundRectRing(double x, double y, double w, double h, double r)
{
    r = std::clamp(r, 0.0, std::min(w, h) / 2);
    if (r < 0.5)
        return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const int steps = curveSteps(r * std::numbers::pi / 2, 2, 90);
    // Corner centres clockwise from the top left, each with the angle its quarter starts at.
    const struct {
        double cx, cy, start;
    } corners[] = {{x + r, y + r, std::numbers::pi},
                   {x + w - r, y + r, 1.5 * std::numbers::pi},
                   {x + w - r, y + h - r, 0},
                   {x + r, y + h - r, 0.5 * std::numbers::pi}};
    Ring ring;
    for (const auto& corner : corners) {
        for (int k = 0; k <= steps; ++k) {
            const double angle = corner.start + std::numbers::pi / 2 * k / steps;
            ring.push_back({corner.cx + r * std::cos(angle), corner.cy + r * std::sin(angle)});
        }
    }
    dropRepeatedPoints(ring);
    return ring;
}

Ring strokeRing(const std::vector<Vec2>& points, double width)
{
    const std::vector<Vec2> kept = withoutRepeats(points);
    const std::size_t n = kept.size();
    if (n < 2)
        return {};
    std::vector<Vec2> offsets(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 before = i > 0 ? leftNormal(kept[i - 1], kept[i]) : leftNormal(kept[0], kept[1]);
        const Vec2 after = i + 1 < n ? leftNormal(kept[i], kept[i + 1]) : before;
        offsets[i] = cornerOffset(before, after) * (width / 2);
    }
    Ring ring;
    ring.reserve(2 * n);
    for (std::size_t i = 0; i < n; ++i)
        ring.push_back(kept[i] + offsets[i]);
    for (std::size_t i = n; i-- > 0;)
        ring.push_back(kept[i] - offsets[i]);
    return ring;
}

std::vector<int> strokeTriangles(int pointCount)
{
    std::vector<int> triangles;
    const int last = 2 * pointCount - 1;  // the ring holds the left side, then the right one back
    for (int i = 0; i + 1 < pointCount; ++i) {
        const int left0 = i, left1 = i + 1, right0 = last - i, right1 = last - i - 1;
        triangles.insert(triangles.end(), {left0, left1, right1, left0, right1, right0});
    }
    return triangles;
}

}  // namespace render
