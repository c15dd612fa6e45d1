// Draws what the stage shows, and what components draw over it, with an SDL renderer: the
// window's and, on a surface, the screenshots'. It knows no game: it draws the display list's
// looks, a text field's text and its caret, and overlays, all in canvas pixels, fitted into the
// output at its full resolution (the drawable on a high-DPI display) with bars on the sides
// that are left over.
#pragma once

#include "components/overlay.h"
#include "engine/display_list.h"
#include "engine/display_object.h"
#include "render/canvas_fit.h"
#include "render/shape_mesh.h"
#include "render/span_fill.h"
#include "render/surface_pixels.h"
#include "render/text_cache.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace render {

// How shapes reach the output: as triangles (SDL_RenderGeometry), which a GPU draws best, or as
// runs of pixels written into the surface SDL's software renderer draws on (SpanFill), in a
// fraction of the time.
enum class DrawPath { Geometry, Spans };

// The path that suits the renderer: spans on SDL's software renderer, geometry on the others.
DrawPath drawPathFor(SDL_Renderer* target);

class Renderer {
public:
    // Throws std::runtime_error naming the font file when it cannot be opened. The renderer
    // draws in output pixels: leave its logical size and scale unset, and its render target the
    // default one. Shapes take the path that suits the target unless one is given. The span path
    // writes into the surface the software renderer draws on: `surface` for one made by
    // SDL_CreateSoftwareRenderer, the window's own for a window's; where there is none that it
    // can write, shapes take the geometry path.
    Renderer(SDL_Renderer* target, const std::string& fontPath, CanvasSize canvas,
             std::optional<DrawPath> path = std::nullopt, SDL_Surface* surface = nullptr);

    // Draws one frame to the current render target: clears (letterbox bars included), maps
    // the canvas into the output size keeping its aspect, draws the display list (with the
    // focused field's caret), then the overlays. Does not call SDL_RenderPresent.
    void draw(const engine::DisplayList& shown, const engine::TextField* focused,
              const std::vector<components::OverlayItem>& overlays);
    // The same frame for an output of `width` x `height` pixels too large to keep whole (a
    // screenshot's supersampled picture), on a target that holds as many of its rows as it is
    // high: band after band top down, each drawn (its queue flushed) and then handed to `done`
    // with the output's row that is its first, before the next is drawn over it. Each band
    // has the pixels that draw() puts in those rows on a target of the whole output's size;
    // each shape is worked out once for all of them.
    void drawInBands(const engine::DisplayList& shown, const engine::TextField* focused,
                     const std::vector<components::OverlayItem>& overlays, int width, int height,
                     const std::function<void(int top)>& done);
    // Draws the frame only when it differs from the one drawn last (or the output changed size,
    // or redrawNext() was called); says whether it drew, so the caller knows to present.
    bool drawIfChanged(const engine::DisplayList& shown, const engine::TextField* focused,
                       const std::vector<components::OverlayItem>& overlays);
    // The next drawIfChanged draws whatever it is given: the window lost what it showed.
    void redrawNext() { lastDrawn_.reset(); }
    // The bars above and below the canvas take the colours of the scene's own top and bottom
    // edges (what lies over the whole width there), as a phone's page fills the screen around
    // the game; otherwise they are black.
    void setSceneBars(bool on) { sceneBars_ = on; }

    // The canvas in the output as it stands: in the output's pixels, whose points are its pixels.
    CanvasFit fit() const;
    // The same for an output whose points are of this size (a window's, on a high-DPI display
    // smaller than its pixels).
    CanvasFit fit(double pointWidth, double pointHeight) const;

    // After SDL_RENDER_TARGETS_RESET / DEVICE_RESET: the textures are made again as needed, and
    // the next frame is drawn whatever it shows.
    void forgetTextures();

private:
    struct PixelSize {
        int width = 0, height = 0;
    };
    // The rows of an output that the target holds: the output is `width` x `height` pixels, and
    // the target's first row is its row `top`.
    struct OutputRows {
        int width = 0, height = 0;
        int top = 0;
    };
    void draw(const engine::DisplayList& shown, const engine::TextField* focused,
              const std::vector<components::OverlayItem>& overlays, const OutputRows& rows);
    PixelSize outputSize() const;
    // A rect in the output's pixels in the target's, which may hold only some of its rows.
    SDL_Rect onTarget(SDL_Rect rect) const
    {
        rect.y -= top_;
        return rect;
    }
    // The surface the span path writes into for this frame, if it can.
    SDL_Surface* spanSurface() const;
    // The last item that is an opaque rect over the whole canvas, if one is: it hides the items
    // under it and the canvas's clearing (a screen often lays a background or two first).
    std::optional<std::size_t> lastCovering(const engine::DisplayList& shown) const;
    // The colour the scene shows along its top or bottom edge: that of the last opaque item that
    // lies along the whole edge (a rect, or a polygon through both of its corners); black if none.
    std::uint32_t edgeColour(const engine::DisplayList& shown, bool top) const;
    // One look: its shape, then its text (a label, a field's text), then a caret if asked for.
    void drawLook(const artwork::Look& look, const artwork::Rect& rect, double opacity, const std::string& text,
                  double textOpacity, TextFlow flow, bool caret);

    SDL_Renderer* target_;
    SDL_Surface* surface_;
    DrawPath path_;
    VertexPrecision precision_;
    CanvasSize canvas_;
    TextCache texts_;
    CanvasFit fit_;          // for the frame being drawn
    SDL_Rect canvasArea_{};  // where the canvas lies in the output, for the frame being drawn
    SDL_Rect drawArea_{};    // the part of it that the target holds
    int top_ = 0;            // the output's row that is the target's first
    Mesh mesh_;              // kept to reuse its storage from item to item
    SpanFill spans_;
    std::optional<SurfacePixels> pixels_;  // for the frame being drawn, on the span path
    std::optional<std::uint64_t> lastDrawn_;
    bool sceneBars_ = false;
};

}  // namespace render
