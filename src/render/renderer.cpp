/*
 * Draws a display list and its overlays onto an SDL renderer, scaled to fit the output, with bars
 * around the canvas. The public calls lead to one draw over a range of output rows, which sets the
 * fit, the areas and the pixel access that drawLook then reads, paints the bars and goes through
 * the items from back to front. Shapes are written straight into a surface when one suits, and
 * otherwise sent to SDL as a mesh; text and carets go through SDL either way. Drawing in bands
 * repeats that draw with a different top row.
 */
#include "render/renderer.h"

#include "render/frame_digest.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace render {

namespace {

// A hint in an empty text field (its label) is drawn fainter than text typed into it.
constexpr double kHintOpacity = 0.5;
// The caret's width, and its distance from the text before it, in canvas pixels.
constexpr double kCaretWidth = 3;
constexpr double kCaretGap = 3;

int roundToInt(double v) { return static_cast<int>(std::lround(v)); }

// A target that cannot be queried counts as not software, which leads to the geometry path.
bool isSoftware(SDL_Renderer* target)
{
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

DrawPath drawPathFor(SDL_Renderer* target) { return isSoftware(target) ? DrawPath::Spans : DrawPath::Geometry; }

// A given path overrides the choice of how shapes are drawn, but the vertex precision still
// follows the target, so geometry forced onto a software target gets whole-pixel vertices.
Renderer::Renderer(SDL_Renderer* target, const std::string& fontPath, CanvasSize canvas, std::optional<DrawPath> path,
                   SDL_Surface* surface)
    : target_(target), surface_(surface), path_(path.value_or(drawPathFor(target))),
      precision_(isSoftware(target) ? VertexPrecision::WholePixels : VertexPrecision::Subpixel), canvas_(canvas),
      texts_(target, fontPath)
{
}

Renderer::PixelSize Renderer::outputSize() const
{
    PixelSize size;
    SDL_GetRendererOutputSize(target_, &size.width, &size.height);
    return size;
}

// Null sends shapes down the mesh path, even when spans were chosen. The surface given at
// construction wins over the window's. The window's is asked for again on each call, since SDL
// replaces it when the window is resized and the old pointer is then invalid.
SDL_Surface* Renderer::spanSurface() const
{
    if (path_ != DrawPath::Spans)
        return nullptr;
    SDL_Window* window = surface_ ? nullptr : SDL_RenderGetWindow(target_);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : surface_;
    return SurfacePixels::suits(surface) ? surface : nullptr;
}

CanvasFit Renderer::fit() const
{
    const PixelSize size = outputSize();
    return CanvasFit::of(canvas_, size.width, size.height);
}

CanvasFit Renderer::fit(double pointWidth, double pointHeight) const
{
    const PixelSize size = outputSize();
    return CanvasFit::of(canvas_, {double(size.width), double(size.height), pointWidth, pointHeight});
}

void Renderer::forgetTextures()
{
    texts_.clear();
    redrawNext();
}

bool Renderer::drawIfChanged(const engine::DisplayList& shown, const engine::TextField* focused,
                             const std::vector<components::OverlayItem>& overlays)
{
    const PixelSize size = outputSize();
    const std::uint64_t digest = frameDigest(shown, focused, overlays, size.width, size.height);
    if (lastDrawn_ == digest)
        return false;
    draw(shown, focused, overlays);
    // Remembered after the drawing, so that a draw that throws is tried again next time.
    lastDrawn_ = digest;
    return true;
}

void Renderer::draw(const engine::DisplayList& shown, const engine::TextField* focused,
                    const std::vector<components::OverlayItem>& overlays)
{
    const PixelSize size = outputSize();
    draw(shown, focused, overlays, {size.width, size.height, 0});
}

// The target holds one band and is drawn over for each: a picture 2400 rows high on a target of
// 1000 gives tops 0, 1000 and 2000, the last with 400 rows of picture. The caller must take a
// band's pixels within done, before the next band replaces them.
void Renderer::drawInBands(const engine::DisplayList& shown, const engine::TextField* focused,
                           const std::vector<components::OverlayItem>& overlays, int width, int height,
                           const std::function<void(int top)>& done)
{
    // Back to working out each shape afterwards, whatever happens on the way.
    struct MakeShapesAfter {
        SpanFill& spans;
        ~MakeShapesAfter() { spans.makeShapes(); }
    } after{spans_};
    // At least 1, or a target without height would leave the loop standing still.
    const int bandHeight = std::max(1, outputSize().height);
    for (int top = 0; top < height; top += bandHeight) {
        if (top == 0)
            spans_.keepShapes();
        else
            spans_.replayShapes();
        draw(shown, focused, overlays, {width, height, top});
        // SDL queues its drawing; without the flush, done could find text or bars still missing
        // from the pixels.
        SDL_RenderFlush(target_);
        done(top);
    }
}

// The width and height in rows are those of the whole picture, so the fit is the same in each
// band; top alone says which part lands on the target.
void Renderer::draw(const engine::DisplayList& shown, const engine::TextField* focused,
                    const std::vector<components::OverlayItem>& overlays, const OutputRows& rows)
{
    fit_ = CanvasFit::of(canvas_, rows.width, rows.height);
    top_ = rows.top;
    pixels_.reset();
    if (SDL_Surface* surface = spanSurface())
        pixels_.emplace(surface, top_);
    canvasArea_ = {roundToInt(fit_.originX), roundToInt(fit_.originY), roundToInt(canvas_.width * fit_.scale),
                   roundToInt(canvas_.height * fit_.scale)};
    const SDL_Rect outputArea{0, 0, rows.width, rows.height};
    SDL_IntersectRect(&canvasArea_, &outputArea, &canvasArea_);
    drawArea_ = canvasArea_;
    // Whether a shape covers the canvas is asked of the whole canvas, not of the rows drawn now:
    // a picture drawn in bands then draws the same shapes in every band, as it keeps them.
    const std::optional<std::size_t> covering = lastCovering(shown);
    if (pixels_) {
        // The span path never writes outside the surface, should SDL's idea of the output differ;
        // the rows past it that the output has are drawn on another call.
        const SDL_Rect held = pixels_->area();
        // Starts at row 0 rather than at the surface's first row, so that the canvas keeps its
        // true top and the bar above it stays in place. With the canvas on rows 100 to 899 and the
        // surface holding 400 to 599, canvasArea_ becomes 100 to 599 and drawArea_ 400 to 599.
        const SDL_Rect surfaceColumns{0, 0, held.w, held.y + held.h};
        SDL_IntersectRect(&canvasArea_, &surfaceColumns, &canvasArea_);
        SDL_IntersectRect(&canvasArea_, &held, &drawArea_);
    }
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    if (covering) {
        // Only the bars: the canvas is painted over.
        const SDL_Rect& c = canvasArea_;
        // Above, below, left and right, the side bars being just as high as the canvas. A canvas
        // 1440 wide at x 240 in an output of 1920 x 1080 gives side bars 240 wide at 0 and 1680,
        // and two of no height.
        const SDL_Rect bars[] = {onTarget({0, 0, rows.width, c.y}),
                                 onTarget({0, c.y + c.h, rows.width, rows.height - c.y - c.h}),
                                 onTarget({0, c.y, c.x, c.h}), onTarget({c.x + c.w, c.y, rows.width - c.x - c.w, c.h})};
        SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRects(target_, bars, 4);
    } else {
        SDL_RenderClear(target_);
    }
    // Repaints the bars above and below in the scene's edge colours; those at the sides stay
    // black.
    if (sceneBars_) {
        const SDL_Rect& c = canvasArea_;
        const SDL_Rect above = onTarget({0, 0, rows.width, c.y});
        const SDL_Rect below = onTarget({0, c.y + c.h, rows.width, rows.height - c.y - c.h});
        SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
        for (const auto& [bar, top] : {std::pair{above, true}, std::pair{below, false}}) {
            // Packed with red highest: 0x336699 gives 0x33, 0x66 and 0x99.
            const std::uint32_t rgb = edgeColour(shown, top);
            SDL_SetRenderDrawColor(target_, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                                   static_cast<Uint8>(rgb), 255);
            SDL_RenderFillRect(target_, &bar);
        }
    }
    // Nothing spills out of the canvas into the bars.
    const SDL_Rect clip = onTarget(drawArea_);
    SDL_RenderSetClipRect(target_, &clip);

    // Items below the covering one are skipped, as it would hide them; it is drawn itself.
    for (const engine::DisplayItem& item : std::span(shown).subspan(covering.value_or(0))) {
        const artwork::Placement& placement = *item.placement;
        const artwork::Look& look = placement.look;
        const auto* field = dynamic_cast<const engine::TextField*>(item.object);
        if (!field) {
            // A clip shows only what its symbol places: its own label names it for the terminal.
            static const std::string unseen;
            const bool named = placement.kind == artwork::PlacementKind::Clip;
            drawLook(look, item.rect, item.opacity, named ? unseen : look.label, 1.0, TextFlow::Wrapped, false);
            continue;
        }
        // An empty field shows its label as a hint, but not while the caret stands in it.
        const bool focus = field == focused;
        const bool hint = field->text().empty() && !focus;
        drawLook(look, item.rect, item.opacity, hint ? look.label : field->text(), hint ? kHintOpacity : 1.0,
                 field->multiline() ? TextFlow::Wrapped : TextFlow::OneLine, focus);
    }
    for (const components::OverlayItem& overlay : overlays)
        drawLook(overlay.look, overlay.rect, overlay.opacity, overlay.look.label, 1.0, TextFlow::Wrapped, false);

    SDL_RenderSetClipRect(target_, nullptr);
}

// Searches from the front for an opaque rectangle over the whole canvas area. Positions are
// compared unrounded with the rounded area, so a rect that starts at 0.4 where the area starts at
// 0 does not count, and the frame is cleared instead.
std::optional<std::size_t> Renderer::lastCovering(const engine::DisplayList& shown) const
{
    for (std::size_t i = shown.size(); i-- > 0;) {
        const engine::DisplayItem& item = shown[i];
        const artwork::Rect& r = item.rect;
        if (item.opacity >= 1 && item.placement->look.shape == artwork::Shape::Rect &&
            fit_.outputX(r.x) <= canvasArea_.x && fit_.outputY(r.y) <= canvasArea_.y &&
            fit_.outputX(r.x + r.w) >= canvasArea_.x + canvasArea_.w &&
            fit_.outputY(r.y + r.h) >= canvasArea_.y + canvasArea_.h)
            return i;
    }
    return std::nullopt;
}

// Finds the frontmost opaque item that spans the canvas's width and reaches the given edge, and
// returns its colour there; black when there is none. A polygon counts if it has points exactly at
// both corners of its rect on that side. At the bottom, a downward gradient has arrived at its end
// colour, so that is used instead of the fill.
std::uint32_t Renderer::edgeColour(const engine::DisplayList& shown, bool top) const
{
    const double edge = top ? 0 : canvas_.height;
    for (std::size_t i = shown.size(); i-- > 0;) {
        const engine::DisplayItem& item = shown[i];
        const artwork::Rect& r = item.rect;
        const artwork::Look& look = item.placement->look;
        if (item.opacity < 1 || r.x > 0 || r.x + r.w < canvas_.width || (top ? r.y > edge : r.y + r.h < edge))
            continue;
        const double v = top ? 0 : 1;
        const auto corner = [&](double u) {
            return std::any_of(look.points.begin(), look.points.end(),
                               [&](const artwork::Point& p) { return p.u == u && p.v == v; });
        };
        const bool alongEdge =
            look.shape == artwork::Shape::Rect || (look.shape == artwork::Shape::Polygon && corner(0) && corner(1));
        if (!alongEdge)
            continue;
        const bool down = look.gradient && look.gradient->direction == artwork::GradientDirection::Down;
        return down && !top ? look.gradient->to : look.fill;
    }
    return 0;
}

// Draws the shape, then the text centred on it, then the caret, so each lies over the one before.
// Needs fit_, top_, pixels_ and drawArea_ as set by the draw in progress.
void Renderer::drawLook(const artwork::Look& look, const artwork::Rect& rect, double opacity, const std::string& text,
                        double textOpacity, TextFlow flow, bool caret)
{
    if (opacity <= 0)
        return;
    if (pixels_) {
        // What SDL has queued (the clear, text) lands first.
        SDL_RenderFlush(target_);
        spans_.draw(*pixels_, look, rect, fit_, opacity, drawArea_);
    } else {
        mesh_.clear();
        appendShape(mesh_, look, rect, fit_, opacity, precision_);
        // The mesh is laid out in rows of the whole picture; with a top of 1000, a vertex at 1200
        // belongs at 200 on the target.
        if (top_ != 0) {
            for (SDL_Vertex& v : mesh_.vertices)
                v.position.y -= static_cast<float>(top_);
        }
        drawMesh(target_, mesh_);
    }
    if (text.empty() && !caret)
        return;

    const int pixelSize = std::max(1, roundToInt(look.fontSize * fit_.scale));
    // Whole output pixels, at most what a text block can be.
    const auto pixels = [this](double length) {
        return static_cast<int>(std::clamp(length * fit_.scale, 1.0, double{TextCache::kMostSide}));
    };
    // Asked for even when the text is empty but a caret is wanted, because the block also says
    // where the caret stands and how high a line is.
    const TextBlock& block = texts_.block(text, pixelSize, look.ink, pixels(rect.w), pixels(rect.h), flow);
    // Centred on the rect, on whole pixels so that the glyphs stay sharp.
    const int left = roundToInt(fit_.outputX(rect.x + rect.w / 2) - block.width / 2.0);
    const int top = roundToInt(fit_.outputY(rect.y + rect.h / 2) - block.height / 2.0);
    const double alpha = std::clamp(opacity, 0.0, 1.0);
    if (block.texture) {
        // Both opacities multiply: a hint at 0.5 in a field at 0.8 gets 0.4 * 255 = 102. The caret
        // below takes the field's opacity alone.
        SDL_SetTextureAlphaMod(block.texture.get(), static_cast<Uint8>(std::lround(alpha * textOpacity * 255)));
        const SDL_Rect place = onTarget({left, top, block.width, block.height});
        SDL_RenderCopy(target_, block.texture.get(), nullptr, &place);
    }
    if (caret) {
        // With no text before it the caret stands right at the block's edge, without a gap.
        const int gap = block.caretX > 0 ? roundToInt(kCaretGap * fit_.scale) : 0;
        const SDL_Rect bar = onTarget({left + block.caretX + gap, top + block.caretY,
                                       std::max(1, roundToInt(kCaretWidth * fit_.scale)), block.lineHeight});
        SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(target_, static_cast<Uint8>(look.ink >> 16), static_cast<Uint8>(look.ink >> 8),
                               static_cast<Uint8>(look.ink), static_cast<Uint8>(std::lround(alpha * 255)));
        SDL_RenderFillRect(target_, &bar);
    }
}

}  // namespace render
