// One triangle with a colour at each corner, blended straight into a surface's pixels as SDL's
// software renderer blends the triangles of SDL_RenderGeometry: corners on whole pixels, the
// pixels whose centres lie inside it (one on an edge only when the edge is a top or left one,
// so that triangles sharing an edge cover each pixel once), each pixel in the corners' colours
// mixed by its barycentric weights. The work follows the triangle's rows and pixels, not its
// bounding box, and nothing is allocated.
#pragma once

#include "render/surface_pixels.h"

#include <SDL.h>

namespace render {

struct ColouredCorner {
    double x, y;  // whole output pixels
    SDL_Color colour;
};

// Draws within `clip`, which must lie inside the surface. Corners further than a million pixels
// out are brought in to that distance, which keeps the arithmetic exact.
void blendTriangle(const SurfacePixels& target, const ColouredCorner& a, const ColouredCorner& b,
                   const ColouredCorner& c, const SDL_Rect& clip);

}  // namespace render
