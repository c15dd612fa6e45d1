// The way of drawing a shape that a CPU does fast, straight into the pixels of the surface SDL's
// software renderer draws on: its inside as horizontal runs of pixels, each filled in one colour
// (or, for a gradient to the right, from a row of colours made once), written over what is there
// where the shape is opaque and blended once where it is not; and its soft edge as the same
// fading band of triangles the geometry path gives SDL, each blended a row at a time where it
// covers pixels. The cost follows the shape's area and outline, not its bounding box. Its picture
// is the geometry path's on SDL's software renderer but for pixels whose centres lie exactly on
// an edge and a level or so of rounding.
#pragma once

#include "artwork/artwork.h"
#include "render/canvas_fit.h"
#include "render/outline_geometry.h"
#include "render/shape_outline.h"
#include "render/surface_pixels.h"
#include "render/triangle_blend.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace render {

class SpanFill {
public:
    // Draws the shape `look` draws in `rect` (canvas pixels) at `opacity`, within `bounds` (output
    // pixels, the canvas's place in the output, inside the surface): nothing is worked out beyond it.
    void draw(const SurfacePixels& target, const artwork::Look& look, const artwork::Rect& rect, const CanvasFit& fit,
              double opacity, const SDL_Rect& bounds);

    // The same shapes drawn again in the same order, within other bounds (a picture drawn a band
    // of rows at a time): after keepShapes() each draw keeps what it works out of its shape (the
    // outline, its edges, the soft edge's triangles), and after replayShapes() the draws take
    // those back in turn instead of working them out again (the same pixels, without each
    // curve's sines and cosines each time); makeShapes() goes back to working out each.
    void keepShapes();
    void replayShapes();
    void makeShapes();

private:
    struct Edge {
        double x0, y0, y1;  // y0 < y1
        double slope;       // x across per row down
        int winding;
    };
    struct Crossing {
        double x;
        int winding;
    };
    // What a draw works out of its shape before it writes any pixel.
    struct Shape {
        bool drawn = false;          // false: nothing to draw (too few points, transparent)
        std::uint8_t alpha = 0;      // the whole shape's
        double top = 0, bottom = 0;  // the outline's rows, which anything drawn lies near
        // The inside (the outline on whole pixels): its edges that are not level, by their tops,
        // and the extent of its points.
        std::vector<Edge> edges;
        double insideTop = 0, insideBottom = 0, insideLeft = 0, insideRight = 0;
        // The soft edge's corners: each point of the ring on its inner side, then on its outer side.
        std::vector<ColouredCorner> softEdge;
    };
    enum class Shapes { Made, Kept, Replayed };

    // The shape worked out, or kept as above.
    const Shape& shapeFor(const artwork::Look& look, const artwork::Rect& rect, const CanvasFit& fit, double opacity,
                          const Paint& paint);
    void make(Shape& shape, const artwork::Look& look, const artwork::Rect& rect, const CanvasFit& fit, double opacity,
              const Paint& paint);
    // Fills the inside by the non-zero rule.
    void fillInside(const SurfacePixels& target, const Shape& shape, const SDL_Rect& bounds);
    // Pixels from..to-1 of the row in the paint.
    void fillRun(const SurfacePixels& target, int row, int from, int to);
    // The soft edge along the outline.
    void drawSoftEdge(const SurfacePixels& target, const Shape& shape, const SDL_Rect& bounds);

    Shapes shapes_ = Shapes::Made;
    std::vector<Shape> kept_;
    std::size_t replayed_ = 0;  // the next of kept_ to take
    Shape made_;

    // Scratch storage, kept from shape to shape.
    Ring inner_;
    std::vector<const Edge*> active_;
    std::vector<Crossing> crossings_;
    std::vector<std::uint32_t> columns_;  // a gradient to the right: the colour of each column from columnsFrom_
    int columnsFrom_ = 0;
    // What the shape being filled paints: set for each shape by draw().
    const Paint* paint_ = nullptr;
    std::uint8_t alpha_ = 255;
    std::uint32_t rowColour_ = 0;  // the colour of the row being filled, mapped
};

}  // namespace render
