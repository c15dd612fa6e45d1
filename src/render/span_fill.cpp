#include "render/span_fill.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

Vec2 wholePixel(Vec2 p) { return {std::round(p.x), std::round(p.y)}; }

// The pixel a position falls in, kept within [low, high] before it becomes an int.
int pixelWithin(double v, int low, int high) { return static_cast<int>(std::clamp(v, double(low), double(high))); }

}  // namespace

void SpanFill::draw(const SurfacePixels& target, const artwork::Look& look, const artwork::Rect& rect,
                    const CanvasFit& fit, double opacity, const SDL_Rect& bounds)
{
    double alpha = std::clamp(opacity, 0.0, 1.0);
    const Outline outline = outlineOf(look, rect, fit, alpha);
    if (outline.ring.size() < 3 || alpha <= 0)
        return;
    const Paint paint = paintOf(look, rect, fit);
    paint_ = &paint;
    alpha_ = static_cast<std::uint8_t>(std::lround(alpha * 255));
    inner_.clear();
    for (const Vec2& p : outline.ring)
        inner_.push_back(wholePixel(p));
    fillInside(target, bounds);
    if (outline.softEdge)
        drawSoftEdge(target, outline.ring, bounds);
    paint_ = nullptr;
}

void SpanFill::drawSoftEdge(const SurfacePixels& target, const Ring& ring, const SDL_Rect& bounds)
{
    // The band the geometry path draws on whole pixels: from the outline (solid) to a pixel
    // outside it (transparent), two triangles for each edge.
    const std::vector<Vec2> offsets = outwardOffsets(ring);
    const std::size_t n = ring.size();
    band_.clear();
    for (std::size_t i = 0; i < n; ++i)
        band_.push_back({inner_[i].x, inner_[i].y, paint_->at(ring[i], alpha_)});
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 outer{ring[i].x + offsets[i].x, ring[i].y + offsets[i].y};
        const Vec2 placed = wholePixel(outer);
        band_.push_back({placed.x, placed.y, paint_->at(outer, 0)});
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        blendTriangle(target, band_[i], band_[n + i], band_[n + j], bounds);
        blendTriangle(target, band_[i], band_[n + j], band_[j], bounds);
    }
}

void SpanFill::fillInside(const SurfacePixels& target, const SDL_Rect& bounds)
{
    edges_.clear();
    double top = INFINITY, bottom = -INFINITY, left = INFINITY, right = -INFINITY;
    for (std::size_t i = 0; i < inner_.size(); ++i) {
        Vec2 a = inner_[i], b = inner_[(i + 1) % inner_.size()];
        left = std::min(left, a.x);
        right = std::max(right, a.x);
        if (a.y == b.y)
            continue;
        const int winding = a.y < b.y ? 1 : -1;
        if (a.y > b.y)
            std::swap(a, b);
        edges_.push_back({a.x, a.y, b.y, (b.x - a.x) / (b.y - a.y), winding});
        top = std::min(top, a.y);
        bottom = std::max(bottom, b.y);
    }
    if (edges_.empty())
        return;
    std::sort(edges_.begin(), edges_.end(), [](const Edge& l, const Edge& r) { return l.y0 < r.y0; });
    const int firstPixel = bounds.x, lastPixel = bounds.x + bounds.w;
    const int from = pixelWithin(std::floor(top), bounds.y, bounds.y + bounds.h);
    const int to = pixelWithin(std::ceil(bottom), bounds.y, bounds.y + bounds.h);

    const auto colourOf = [&](SDL_Color c) { return target.map(c.r, c.g, c.b); };
    columns_.clear();
    if (paint_->alongX()) {
        columnsFrom_ = pixelWithin(std::floor(left), firstPixel, lastPixel);
        const int columnsTo = pixelWithin(std::ceil(right), firstPixel, lastPixel);
        for (int x = columnsFrom_; x < columnsTo; ++x)
            columns_.push_back(colourOf(paint_->at({x + 0.5, 0}, alpha_)));
    } else {
        rowColour_ = colourOf(paint_->at({0, 0}, alpha_));
    }

    active_.clear();
    std::size_t next = 0;
    for (int row = from; row < to; ++row) {
        const double y = row + 0.5;  // rows are sampled at the pixels' centres, as SDL does
        while (next < edges_.size() && edges_[next].y0 < y)
            active_.push_back(&edges_[next++]);
        std::erase_if(active_, [y](const Edge* e) { return e->y1 < y; });
        crossings_.clear();
        for (const Edge* e : active_)
            crossings_.push_back({e->x0 + (y - e->y0) * e->slope, e->winding});
        std::sort(crossings_.begin(), crossings_.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
        if (paint_->alongY())
            rowColour_ = colourOf(paint_->at({0, y}, alpha_));
        int winding = 0;
        double start = 0;
        for (const Crossing& c : crossings_) {
            const int before = winding;
            winding += c.winding;
            if (before == 0 && winding != 0) {
                start = c.x;
            } else if (before != 0 && winding == 0) {
                // Pixels whose centres lie inside; one on the outline belongs to the run it
                // starts, not to the one it ends, as SDL's triangles share their edges.
                fillRun(target, row, pixelWithin(std::ceil(start - 0.5), firstPixel, lastPixel),
                        pixelWithin(std::ceil(c.x - 0.5), firstPixel, lastPixel));
            }
        }
    }
}

void SpanFill::fillRun(const SurfacePixels& target, int row, int from, int to)
{
    if (from >= to)
        return;
    if (paint_->alongX()) {
        // The ring's points are whole pixels, so its runs lie within its columns.
        target.blendRun(row, from, to, columns_.data() + (from - columnsFrom_), alpha_);
        return;
    }
    target.blendRun(row, from, to, rowColour_, alpha_);
}

}  // namespace render
