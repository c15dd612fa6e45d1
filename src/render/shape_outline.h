// What a look's shape is in output pixels, for either way of drawing it: its outline as a ring of
// points with the triangles that cover its inside, whether it has a soft edge, and the colour it
// paints at a point (its fill, or its gradient's blend).
#pragma once

#include "artwork/artwork.h"
#include "render/canvas_fit.h"
#include "render/outline_geometry.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace render {

class Paint {
public:
    Paint(const artwork::Look& look, double left, double top, double width, double height);

    SDL_Color at(Vec2 p, std::uint8_t alpha) const;
    // Whether the colour changes along x (a gradient to the right) or along y (one downwards).
    bool alongX() const;
    bool alongY() const;

private:
    const artwork::Look& look_;
    double left_, top_, width_, height_;
};

struct Outline {
    Ring ring;
    std::vector<int> triangles;  // into the ring
    bool softEdge = true;
};

// The outline of the shape `look` draws in `rect` (canvas pixels); empty for a shape "none", an
// empty rect or too few points. `alpha` is lowered for a line thinner than a pixel, which is
// drawn a pixel wide and fainter instead.
Outline outlineOf(const artwork::Look& look, const artwork::Rect& rect, const CanvasFit& fit, double& alpha);

// The paint of `look` over `rect` in output pixels.
Paint paintOf(const artwork::Look& look, const artwork::Rect& rect, const CanvasFit& fit);

}  // namespace render
