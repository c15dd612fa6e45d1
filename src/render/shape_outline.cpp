/*
 * Works out a look's geometry and colour in output pixels. outlineOf gives the ring of points
 * around the shape and the triangles that index it, and paintOf gives a Paint that answers with
 * the colour at any point. Both map the rect through the same CanvasFit, so a gradient lines up
 * with its outline.
 */
#include "render/shape_outline.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

std::uint8_t channel(std::uint32_t rgb, int shift) { return static_cast<std::uint8_t>((rgb >> shift) & 0xff); }

std::uint8_t mix(std::uint8_t from, std::uint8_t to, double t)
{
    // The bytes are promoted to int, so a falling channel works too: from 200 to 100 at 0.25 gives
    // 175.
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

}  // namespace

Paint::Paint(const artwork::Look& look, double left, double top, double width, double height)
    : look_(look), left_(left), top_(top), width_(width), height_(height)
{
}

bool Paint::alongX() const { return look_.gradient && look_.gradient->direction != artwork::GradientDirection::Down; }

bool Paint::alongY() const { return look_.gradient && look_.gradient->direction == artwork::GradientDirection::Down; }

SDL_Color Paint::at(Vec2 p, std::uint8_t alpha) const
{
    const std::uint32_t from = look_.fill;
    if (!look_.gradient)
        return {channel(from, 16), channel(from, 8), channel(from, 0), alpha};
    const bool down = alongY();
    const double span = down ? height_ : width_;
    // Points beyond the rect, as on the outer side of a soft edge, take the nearer end's colour; a
    // rect without extent takes the first colour instead of dividing by zero.
    const double t = span > 0 ? std::clamp((down ? p.y - top_ : p.x - left_) / span, 0.0, 1.0) : 0.0;
    const std::uint32_t to = look_.gradient->to;
    return {mix(channel(from, 16), channel(to, 16), t), mix(channel(from, 8), channel(to, 8), t),
            mix(channel(from, 0), channel(to, 0), t), alpha};
}

Paint paintOf(const artwork::Look& look, const artwork::Rect& rect, const CanvasFit& fit)
{
    return Paint(look, fit.outputX(rect.x), fit.outputY(rect.y), rect.w * fit.scale, rect.h * fit.scale);
}

Outline outlineOf(const artwork::Look& look, const artwork::Rect& rect, const CanvasFit& fit, double& alpha)
{
    const double x = fit.outputX(rect.x), y = fit.outputY(rect.y);
    const double w = rect.w * fit.scale, h = rect.h * fit.scale;
    auto fan = [](Ring ring) {
        std::vector<int> triangles;
        // All triangles share point 0, which fills only a convex ring properly; four points give 0
        // 1 2 and 0 2 3. Other shapes are triangulated differently.
        for (int i = 1; i + 1 < static_cast<int>(ring.size()); ++i)
            triangles.insert(triangles.end(), {0, i, i + 1});
        return Outline{std::move(ring), std::move(triangles)};
    };
    auto unitPoints = [&] {
        std::vector<Vec2> points;
        points.reserve(look.points.size());
        // Points are fractions of the rect: u = 0.5 in one 200 pixels wide at x = 10 lands on 110.
        for (const artwork::Point& p : look.points)
            points.push_back({x + p.u * w, y + p.v * h});
        return points;
    };
    // Polygons and lines skip this test: a level line has no height and must still be drawn.
    const bool area = w > 0 && h > 0;
    switch (look.shape) {
    case artwork::Shape::Rect: {
        if (!area)
            return {};
        Outline outline = fan({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
        outline.softEdge = false;
        return outline;
    }
    case artwork::Shape::RoundRect:
        return area ? fan(roundRectRing(x, y, w, h, look.cornerRadius(rect) * fit.scale)) : Outline{};
    case artwork::Shape::Ellipse:
        return area ? fan(ellipseRing(x + w / 2, y + h / 2, w / 2, h / 2)) : Outline{};
    case artwork::Shape::Polygon: {
        Ring ring = unitPoints();
        // This comes before triangulate because the triangles index the ring as it stands then.
        dropRepeatedPoints(ring);
        std::vector<int> triangles = triangulate(ring);
        return {std::move(ring), std::move(triangles)};
    }
    case artwork::Shape::Line: {
        const double width = look.width * fit.scale;
        // A line under one pixel is drawn one pixel wide but fainter: width 0.25 at opacity 0.8
        // leaves alpha 0.2, and width 0 leaves nothing to draw.
        if (width < 1)
            alpha *= width;
        Ring ring = strokeRing(unitPoints(), std::max(width, 1.0));
        std::vector<int> triangles = strokeTriangles(static_cast<int>(ring.size() / 2));
        return {std::move(ring), std::move(triangles)};
    }
    case artwork::Shape::None:
        break;
    }
    return {};
}

}  // namespace render
