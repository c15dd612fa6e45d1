// A look's shape as triangles for SDL_RenderGeometry: its fill (or gradient) inside, and a band
// one output pixel wide along its outline that fades from the shape's colour to nothing, so that
// curves and slanted edges are smooth while edges on whole pixels stay sharp.
#pragma once

#include "frontends/sdl/canvas_fit.h"
#include "platform/artwork.h"

#include <SDL.h>

#include <vector>

namespace sdlfront {

struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    void clear()
    {
        vertices.clear();
        indices.clear();
    }
};

// Adds the shape that `look` draws in `rect` (canvas pixels) at `opacity`; a shape "none", an
// empty rect or too few points add nothing.
void appendShape(Mesh& mesh, const platform::Look& look, const platform::Rect& rect,
                 const CanvasFit& fit, double opacity);

// Draws the mesh with blending; does nothing for an empty one.
void drawMesh(SDL_Renderer* target, const Mesh& mesh);

}  // namespace sdlfront
