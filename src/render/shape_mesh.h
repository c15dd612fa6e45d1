// A look's shape as triangles for SDL_RenderGeometry: its fill (or gradient) inside, and a band
// one output pixel wide along its outline that fades from the shape's colour to nothing, so that
// curves and slanted edges are smooth. A rect has no band: its edges stay sharp.
#pragma once

#include "artwork/artwork.h"
#include "render/canvas_fit.h"

#include <SDL.h>

#include <vector>

namespace render {

struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    void clear()
    {
        vertices.clear();
        indices.clear();
    }
};

// Where a renderer puts vertices. GPU renderers take them to a fraction of a pixel, and the band
// then lies half inside, half outside the outline. SDL's software renderer cuts them to whole
// pixels, so they are rounded first and the band lies just outside the outline.
enum class VertexPrecision { Subpixel, WholePixels };

// Adds the shape that `look` draws in `rect` (canvas pixels) at `opacity`; a shape "none", an
// empty rect or too few points add nothing.
void appendShape(Mesh& mesh, const artwork::Look& look, const artwork::Rect& rect, const CanvasFit& fit, double opacity,
                 VertexPrecision precision);

// Draws the mesh with blending; does nothing for an empty one.
void drawMesh(SDL_Renderer* target, const Mesh& mesh);

}  // namespace render
