#include "render/shape_mesh.h"

#include "render/outline_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sdlfront {

namespace {

std::uint8_t channel(std::uint32_t rgb, int shift) { return static_cast<std::uint8_t>((rgb >> shift) & 0xff); }

std::uint8_t mix(std::uint8_t from, std::uint8_t to, double t)
{
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

// The colour a look paints at an output point of its rect: its fill, or its gradient's blend.
class Paint {
public:
    Paint(const platform::Look& look, double left, double top, double width, double height)
        : look_(look), left_(left), top_(top), width_(width), height_(height)
    {
    }

    SDL_Color at(Vec2 p, std::uint8_t alpha) const
    {
        const std::uint32_t from = look_.fill;
        if (!look_.gradient)
            return {channel(from, 16), channel(from, 8), channel(from, 0), alpha};
        const bool down = look_.gradient->direction == platform::GradientDirection::Down;
        const double span = down ? height_ : width_;
        const double t = span > 0 ? std::clamp((down ? p.y - top_ : p.x - left_) / span, 0.0, 1.0) : 0.0;
        const std::uint32_t to = look_.gradient->to;
        return {mix(channel(from, 16), channel(to, 16), t), mix(channel(from, 8), channel(to, 8), t),
                mix(channel(from, 0), channel(to, 0), t), alpha};
    }

private:
    const platform::Look& look_;
    double left_, top_, width_, height_;
};

struct Outline {
    Ring ring;
    std::vector<int> triangles;  // into the ring
    bool softEdge = true;
};

// The outline of the shape in output pixels; `alpha` is lowered for a line thinner than a pixel,
// which is drawn a pixel wide and fainter instead.
Outline outlineOf(const platform::Look& look, const platform::Rect& rect, const CanvasFit& fit, double& alpha)
{
    const double x = fit.outputX(rect.x), y = fit.outputY(rect.y);
    const double w = rect.w * fit.scale, h = rect.h * fit.scale;
    auto fan = [](Ring ring) {
        std::vector<int> triangles;
        for (int i = 1; i + 1 < static_cast<int>(ring.size()); ++i)
            triangles.insert(triangles.end(), {0, i, i + 1});
        return Outline{std::move(ring), std::move(triangles)};
    };
    auto unitPoints = [&] {
        std::vector<Vec2> points;
        points.reserve(look.points.size());
        for (const platform::Point& p : look.points)
            points.push_back({x + p.u * w, y + p.v * h});
        return points;
    };
    const bool area = w > 0 && h > 0;
    switch (look.shape) {
    case platform::Shape::Rect: {
        if (!area)
            return {};
        Outline outline = fan({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
        outline.softEdge = false;
        return outline;
    }
    case platform::Shape::RoundRect:
        return area ? fan(roundRectRing(x, y, w, h, look.cornerRadius(rect) * fit.scale)) : Outline{};
    case platform::Shape::Ellipse:
        return area ? fan(ellipseRing(x + w / 2, y + h / 2, w / 2, h / 2)) : Outline{};
    case platform::Shape::Polygon: {
        Ring ring = unitPoints();
        dropRepeatedPoints(ring);
        std::vector<int> triangles = triangulate(ring);
        return {std::move(ring), std::move(triangles)};
    }
    case platform::Shape::Line: {
        const double width = look.width * fit.scale;
        if (width < 1)
            alpha *= width;
        Ring ring = strokeRing(unitPoints(), std::max(width, 1.0));
        std::vector<int> triangles = strokeTriangles(static_cast<int>(ring.size() / 2));
        return {std::move(ring), std::move(triangles)};
    }
    case platform::Shape::None:
        break;
    }
    return {};
}

}  // namespace

void appendShape(Mesh& mesh, const platform::Look& look, const platform::Rect& rect, const CanvasFit& fit,
                 double opacity, VertexPrecision precision)
{
    double alpha = std::clamp(opacity, 0.0, 1.0);
    const Outline outline = outlineOf(look, rect, fit, alpha);
    const int n = static_cast<int>(outline.ring.size());
    if (n < 3 || alpha <= 0)
        return;
    const auto solid = static_cast<std::uint8_t>(std::lround(alpha * 255));
    const Paint paint(look, fit.outputX(rect.x), fit.outputY(rect.y), rect.w * fit.scale, rect.h * fit.scale);
    const int base = static_cast<int>(mesh.vertices.size());
    const bool whole = precision == VertexPrecision::WholePixels;
    auto place = [whole](Vec2 p) {
        return whole ? SDL_FPoint{std::round(static_cast<float>(p.x)), std::round(static_cast<float>(p.y))}
                     : SDL_FPoint{static_cast<float>(p.x), static_cast<float>(p.y)};
    };
    if (!outline.softEdge) {
        for (const Vec2& p : outline.ring)
            mesh.vertices.push_back({place(p), paint.at(p, solid), {0, 0}});
        for (int i : outline.triangles)
            mesh.indices.push_back(base + i);
        return;
    }

    // Each outline point twice: at the inner side of the band (solid) and at its outer side
    // (transparent).
    const double inward = whole ? 0.0 : 0.5, outward = whole ? 1.0 : 0.5;
    const std::vector<Vec2> offsets = outwardOffsets(outline.ring);
    for (int i = 0; i < n; ++i) {
        const Vec2 p = outline.ring[static_cast<std::size_t>(i)];
        const Vec2 d = offsets[static_cast<std::size_t>(i)];
        const Vec2 inner{p.x - d.x * inward, p.y - d.y * inward};
        const Vec2 outer{p.x + d.x * outward, p.y + d.y * outward};
        mesh.vertices.push_back({place(inner), paint.at(inner, solid), {0, 0}});
        mesh.vertices.push_back({place(outer), paint.at(outer, 0), {0, 0}});
    }
    auto inner = [base](int i) { return base + 2 * i; };
    for (int i : outline.triangles)
        mesh.indices.push_back(inner(i));
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        mesh.indices.insert(mesh.indices.end(),
                            {inner(i), inner(i) + 1, inner(j) + 1, inner(i), inner(j) + 1, inner(j)});
    }
}

void drawMesh(SDL_Renderer* target, const Mesh& mesh)
{
    if (mesh.indices.empty())
        return;
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(target, nullptr, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()),
                       mesh.indices.data(), static_cast<int>(mesh.indices.size()));
}

}  // namespace sdlfront
