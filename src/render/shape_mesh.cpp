/*
 * Turns a look into vertices and triangle indices appended to a mesh, and hands a finished mesh to
 * SDL. The outline and its filling triangles come from outlineOf and the colours from paintOf,
 * both in output pixels. A sharp outline is copied point for point; a soft one gets two vertices a
 * point, so that a closed strip of quads can fade out around the filled inside.
 */
#include "render/shape_mesh.h"

#include "render/shape_outline.h"

#include <algorithm>
#include <cmath>

namespace render {

void appendShape(Mesh& mesh, const artwork::Look& look, const artwork::Rect& rect, const CanvasFit& fit, double opacity,
                 VertexPrecision precision)
{
    double alpha = std::clamp(opacity, 0.0, 1.0);
    // This call may lower alpha (for a line thinner than a pixel), so the test and `solid` below
    // must come after it.
    const Outline outline = outlineOf(look, rect, fit, alpha);
    const int n = static_cast<int>(outline.ring.size());
    if (n < 3 || alpha <= 0)
        return;
    const auto solid = static_cast<std::uint8_t>(std::lround(alpha * 255));
    const Paint paint = paintOf(look, rect, fit);
    // Indices count from the vertices already in the mesh, so shapes can be appended one after
    // another.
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
        // The outer vertex keeps the paint's colour and only its alpha is 0, so the edge fades
        // without darkening.
        mesh.vertices.push_back({place(outer), paint.at(outer, 0), {0, 0}});
    }
    // With base 10, point 3 has its inner vertex at 16 and its outer one at 17.
    auto inner = [base](int i) { return base + 2 * i; };
    for (int i : outline.triangles)
        mesh.indices.push_back(inner(i));
    for (int i = 0; i < n; ++i) {
        // The last point joins the first again, which closes the band.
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

}  // namespace render
