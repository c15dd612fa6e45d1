// A peer for the software path: the shapes of the same screens (bench_screens.h) drawn with
// cairo onto a 720 x 1280 image surface with its default antialiasing, beside
// BM_DrawInSoftware's SDL software renderer. Cairo draws the shapes only: no text, which the
// game's renderer draws from textures made once.
#include "bench_screens.h"

#include "engine/display_list.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <numbers>

namespace {

// Each screen is reached once in its own play session and its display list taken before timing
// starts, so the loop measures only the clearing and repainting of that one list. drawWithCairo
// sets the canvas scale, drawShape builds the path that an item's look calls for, and setPaint
// chooses the source that fills or strokes it. The rows are registered while the program's statics
// are initialised, one for each screen.
constexpr int kWidth = 720, kHeight = 1280;

// Colours are packed as 0xRRGGBB and cairo wants 0 to 1: for 0x336699 the shift and mask leave
// 0x33, which is 51, and 51 / 255 gives 0.2.
double red(std::uint32_t rgb) { return (rgb >> 16 & 0xff) / 255.0; }
double green(std::uint32_t rgb) { return (rgb >> 8 & 0xff) / 255.0; }
double blue(std::uint32_t rgb) { return (rgb & 0xff) / 255.0; }

// With y pointing down, angles grow clockwise, so the arcs run from the top right corner round to
// the top left; cairo joins each arc to the one before it with a straight side.
void roundRectPath(cairo_t* cr, const artwork::Rect& r, double radius)
{
    // At most half the shorter side, so that opposite corners cannot overlap: a 100 x 40 rect
    // asked for 30 gets 20.
    radius = std::clamp(radius, 0.0, std::min(r.w, r.h) / 2);
    const double pi = std::numbers::pi;
    cairo_new_sub_path(cr);
    cairo_arc(cr, r.x + r.w - radius, r.y + radius, radius, -pi / 2, 0);
    cairo_arc(cr, r.x + r.w - radius, r.y + r.h - radius, radius, 0, pi / 2);
    cairo_arc(cr, r.x + radius, r.y + r.h - radius, radius, pi / 2, pi);
    cairo_arc(cr, r.x + radius, r.y + radius, radius, pi, 1.5 * pi);
    cairo_close_path(cr);
}

// The look's paint: its fill, or its gradient over the rect, at the item's opacity.
void setPaint(cairo_t* cr, const artwork::Look& look, const artwork::Rect& r, double alpha)
{
    if (!look.gradient) {
        cairo_set_source_rgba(cr, red(look.fill), green(look.fill), blue(look.fill), alpha);
        return;
    }
    const bool down = look.gradient->direction == artwork::GradientDirection::Down;
    cairo_pattern_t* pattern =
        down ? cairo_pattern_create_linear(0, r.y, 0, r.y + r.h) : cairo_pattern_create_linear(r.x, 0, r.x + r.w, 0);
    const std::uint32_t to = look.gradient->to;
    cairo_pattern_add_color_stop_rgba(pattern, 0, red(look.fill), green(look.fill), blue(look.fill), alpha);
    cairo_pattern_add_color_stop_rgba(pattern, 1, red(to), green(to), blue(to), alpha);
    cairo_set_source(cr, pattern);
    // The context holds its own reference to the pattern, so this gives up only ours.
    cairo_pattern_destroy(pattern);
}

void drawShape(cairo_t* cr, const artwork::Look& look, const artwork::Rect& r, double opacity)
{
    const double alpha = std::clamp(opacity, 0.0, 1.0);
    // Empty rects must stop here: a zero scale in the ellipse case would put the context into an
    // error state, and cairo would ignore all later drawing.
    if (alpha <= 0 || look.shape == artwork::Shape::None || r.w <= 0 || r.h <= 0)
        return;
    setPaint(cr, look, r, alpha);
    switch (look.shape) {
    case artwork::Shape::Rect:
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        cairo_fill(cr);
        break;
    case artwork::Shape::RoundRect:
        roundRectPath(cr, r, look.cornerRadius(r));
        cairo_fill(cr);
        break;
    case artwork::Shape::Ellipse:
        // The unit circle becomes an ellipse through the scaled matrix. Restoring the matrix does
        // not drop the path, so the fill still sees it.
        cairo_save(cr);
        cairo_translate(cr, r.x + r.w / 2, r.y + r.h / 2);
        cairo_scale(cr, r.w / 2, r.h / 2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
        cairo_restore(cr);
        cairo_fill(cr);
        break;
    case artwork::Shape::Polygon:
    case artwork::Shape::Line:
        // Points are fractions of the rect: u = 0.5 in a rect at x 100, 40 wide, lands on 120. The
        // first cairo_line_to acts as a move, because the previous fill or stroke left the path
        // empty.
        for (const artwork::Point& p : look.points)
            cairo_line_to(cr, r.x + p.u * r.w, r.y + p.v * r.h);
        if (look.shape == artwork::Shape::Polygon) {
            cairo_close_path(cr);
            cairo_fill(cr);
        } else {
            cairo_set_line_width(cr, look.width);
            cairo_stroke(cr);
        }
        break;
    case artwork::Shape::None:
        break;
    }
}

void drawWithCairo(benchmark::State& state, const bench::Screen& screen)
{
    auto session = bench::makeSession();
    screen.reach(session);
    const engine::DisplayList shown = session.stage().displayList();
    const artwork::Artwork& artwork = session.stage().artwork();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    // The smaller ratio, so that the whole canvas fits without distortion.
    const double scale = std::min(kWidth / artwork.canvasWidth, kHeight / artwork.canvasHeight);
    for (auto _ : state) {
        // The matrix outlives an iteration; without this reset a scale of 2 would become 4, then
        // 8.
        cairo_identity_matrix(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_scale(cr, scale, scale);
        for (const engine::DisplayItem& item : shown)
            drawShape(cr, item.placement->look, item.rect, item.opacity);
        cairo_surface_flush(surface);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

const bool registered = [] {
    for (const bench::Screen& screen : bench::screens())
        benchmark::RegisterBenchmark(("BM_DrawWithCairo/" + screen.name).c_str(), drawWithCairo, screen)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
