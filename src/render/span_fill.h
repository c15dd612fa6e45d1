// The way of drawing a shape that a CPU does fast: its inside as horizontal (or, for a gradient
// to the right, vertical) runs of pixels, given to SDL as fill rects, one call per run of one
// colour and without blending where the shape is opaque; and its soft edge as the same fading
// band of triangles the geometry path draws, a long one drawn a tile at a time under a small clip
// rect, since SDL's software renderer walks and blends a triangle's whole bounding box. The cost
// follows the shape's area and outline, not its bounding box. On SDL's software renderer its
// picture is the geometry path's but for pixels whose centres lie exactly on an edge.
#pragma once

#include "platform/artwork.h"
#include "render/canvas_fit.h"
#include "render/outline_geometry.h"
#include "render/shape_mesh.h"
#include "render/shape_outline.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace sdlfront {

class SpanFill {
public:
    // Draws the shape `look` draws in `rect` (canvas pixels) at `opacity`, within `bounds` (output
    // pixels, the canvas's place in the output): nothing is worked out beyond it.
    void draw(SDL_Renderer* target, const platform::Look& look, const platform::Rect& rect, const CanvasFit& fit,
              double opacity, const SDL_Rect& bounds);

private:
    struct Edge {
        double x0, y0, x1, y1;  // y0 < y1
        int winding;
    };
    struct Crossing {
        double x;
        int winding;
    };
    struct Span {
        int from, to;  // pixels from..to-1 of a row
        bool operator==(const Span&) const = default;
    };
    struct OpenRect {
        int from, to;   // along the row
        int row, rows;  // the first row, and how many it covers
    };

    // Fills the inside of the ring (whole-pixel points) by the non-zero rule. With `across`, rows
    // are columns: the ring's x and y are swapped and so are the rects it gives.
    void fillInside(SDL_Renderer* target, const Ring& ring, bool across, const SDL_Rect& bounds);
    // The soft edge along the ring (inner_ holds it on whole pixels).
    void drawSoftEdge(SDL_Renderer* target, const Ring& ring, const SDL_Rect& bounds);
    // Adds a row's spans to the rects, growing those of the row before where it is alike.
    void addRow(SDL_Renderer* target, int row, bool across);
    void closeOpenRects(bool across);
    void flushRects(SDL_Renderer* target);

    // Scratch storage, kept from shape to shape.
    Ring inner_, outer_;
    Mesh band_, piece_;
    std::vector<Edge> edges_;
    std::vector<const Edge*> active_;
    std::vector<Crossing> crossings_;
    std::vector<Span> spans_, lastSpans_;
    std::vector<OpenRect> open_;
    std::vector<SDL_Rect> rects_;  // closed, waiting to be filled in rectColour_
    SDL_Color rectColour_{};
    // What the shape being filled paints: set for each shape by draw().
    const Paint* paint_ = nullptr;
    std::uint8_t alpha_ = 255;
};

}  // namespace sdlfront
