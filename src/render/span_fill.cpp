#include "render/span_fill.h"

#include <algorithm>
#include <cmath>

namespace sdlfront {

namespace {

// SDL's software renderer draws each blended triangle by walking its bounding box (clipped to
// the clip rect), so a piece of the soft edge whose box is larger than this is drawn in tiles of
// kTile pixels along its edge, each with the clip rect set to the tile: the same triangles, and
// so the same pixels, at a cost that follows the edge's length.
constexpr int kLargestBox = 256;
constexpr int kTile = 8;

Vec2 wholePixel(Vec2 p) { return {std::round(p.x), std::round(p.y)}; }

bool sameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

SDL_FPoint vertexAt(Vec2 p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }

// The range of `minor` along the segment a-b where `major` lies in [from, to].
void widen(double& low, double& high, double aMajor, double aMinor, double bMajor, double bMinor, double from,
           double to)
{
    for (const double at : {from, to}) {
        const double t = bMajor != aMajor ? std::clamp((at - aMajor) / (bMajor - aMajor), 0.0, 1.0) : 0.0;
        const double minor = aMinor + (bMinor - aMinor) * t;
        low = std::min(low, minor);
        high = std::max(high, minor);
    }
}

}  // namespace

void SpanFill::draw(SDL_Renderer* target, const platform::Look& look, const platform::Rect& rect, const CanvasFit& fit,
                    double opacity, const SDL_Rect& bounds)
{
    double alpha = std::clamp(opacity, 0.0, 1.0);
    const Outline outline = outlineOf(look, rect, fit, alpha);
    const std::size_t n = outline.ring.size();
    if (n < 3 || alpha <= 0)
        return;
    const Paint paint = paintOf(look, rect, fit);
    paint_ = &paint;
    alpha_ = static_cast<std::uint8_t>(std::lround(alpha * 255));
    SDL_SetRenderDrawBlendMode(target, alpha_ == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    inner_.clear();
    for (const Vec2& p : outline.ring)
        inner_.push_back(wholePixel(p));
    fillInside(target, inner_, paint.alongX(), bounds);
    if (outline.softEdge)
        drawSoftEdge(target, outline.ring, bounds);
}

void SpanFill::drawSoftEdge(SDL_Renderer* target, const Ring& ring, const SDL_Rect& bounds)
{
    // The band the geometry path draws on whole pixels: from the outline (solid) to a pixel
    // outside it (transparent), a quad for each edge.
    const std::vector<Vec2> offsets = outwardOffsets(ring);
    const std::size_t n = ring.size();
    outer_.clear();
    for (std::size_t i = 0; i < n; ++i)
        outer_.push_back({ring[i].x + offsets[i].x, ring[i].y + offsets[i].y});
    band_.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const Vec2 corners[4] = {inner_[i], wholePixel(outer_[i]), wholePixel(outer_[j]), inner_[j]};
        const SDL_Color colours[4] = {paint_->at(ring[i], alpha_), paint_->at(outer_[i], 0), paint_->at(outer_[j], 0),
                                      paint_->at(ring[j], alpha_)};
        double left = corners[0].x, right = left, top = corners[0].y, bottom = top;
        for (const Vec2& c : corners) {
            left = std::min(left, c.x);
            right = std::max(right, c.x);
            top = std::min(top, c.y);
            bottom = std::max(bottom, c.y);
        }
        const bool small = (right - left) * (bottom - top) <= kLargestBox;
        Mesh& into = small ? band_ : piece_;
        if (!small)
            piece_.clear();
        const int base = static_cast<int>(into.vertices.size());
        for (int k = 0; k < 4; ++k)
            into.vertices.push_back({vertexAt(corners[k]), colours[k], {0, 0}});
        into.indices.insert(into.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        if (small)
            continue;
        // Tiles along the longer side of the box, each as wide across as the quad is there.
        const bool alongX = right - left >= bottom - top;
        const double from = alongX ? left : top, to = alongX ? right : bottom;
        auto major = [alongX](Vec2 p) { return alongX ? p.x : p.y; };
        auto minor = [alongX](Vec2 p) { return alongX ? p.y : p.x; };
        for (double at = from; at < to; at += kTile) {
            double low = INFINITY, high = -INFINITY;
            for (const auto& [a, b] : {std::pair{corners[0], corners[3]}, std::pair{corners[1], corners[2]},
                                       std::pair{corners[0], corners[1]}, std::pair{corners[3], corners[2]}})
                widen(low, high, major(a), minor(a), major(b), minor(b), at, at + kTile);
            const int lowPixel = static_cast<int>(std::floor(low)) - 1,
                      highPixel = static_cast<int>(std::ceil(high)) + 1;
            const int atPixel = static_cast<int>(at);
            const SDL_Rect tile = alongX ? SDL_Rect{atPixel, lowPixel, kTile, highPixel - lowPixel}
                                         : SDL_Rect{lowPixel, atPixel, highPixel - lowPixel, kTile};
            SDL_Rect clip;
            if (!SDL_IntersectRect(&tile, &bounds, &clip))
                continue;
            SDL_RenderSetClipRect(target, &clip);
            drawMesh(target, piece_);
        }
        SDL_RenderSetClipRect(target, &bounds);
    }
    drawMesh(target, band_);
}

void SpanFill::fillInside(SDL_Renderer* target, const Ring& ring, bool across, const SDL_Rect& bounds)
{
    edges_.clear();
    double top = INFINITY, bottom = -INFINITY;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        Vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
        if (across) {
            std::swap(a.x, a.y);
            std::swap(b.x, b.y);
        }
        if (a.y == b.y)
            continue;
        const int winding = a.y < b.y ? 1 : -1;
        if (a.y > b.y)
            std::swap(a, b);
        edges_.push_back({a.x, a.y, b.x, b.y, winding});
        top = std::min(top, a.y);
        bottom = std::max(bottom, b.y);
    }
    if (edges_.empty())
        return;
    std::sort(edges_.begin(), edges_.end(), [](const Edge& l, const Edge& r) { return l.y0 < r.y0; });
    const int firstRow = across ? bounds.x : bounds.y, lastRow = firstRow + (across ? bounds.w : bounds.h);
    const int firstPixel = across ? bounds.y : bounds.x, lastPixel = firstPixel + (across ? bounds.h : bounds.w);
    const int from = std::max(firstRow, static_cast<int>(std::floor(top)));
    const int to = std::min(lastRow, static_cast<int>(std::ceil(bottom)));

    active_.clear();
    lastSpans_.clear();
    open_.clear();
    std::size_t next = 0;
    for (int row = from; row < to; ++row) {
        const double y = row + 0.5;  // rows are sampled at the pixels' centres, as SDL does
        while (next < edges_.size() && edges_[next].y0 < y)
            active_.push_back(&edges_[next++]);
        std::erase_if(active_, [y](const Edge* e) { return e->y1 < y; });
        crossings_.clear();
        for (const Edge* e : active_)
            crossings_.push_back({e->x0 + (y - e->y0) * (e->x1 - e->x0) / (e->y1 - e->y0), e->winding});
        std::sort(crossings_.begin(), crossings_.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
        spans_.clear();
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
                const int first = std::max(firstPixel, static_cast<int>(std::ceil(start - 0.5)));
                const int last = std::min(lastPixel, static_cast<int>(std::ceil(c.x - 0.5)));
                if (first >= last)
                    continue;
                if (!spans_.empty() && first <= spans_.back().to)
                    spans_.back().to = std::max(spans_.back().to, last);
                else
                    spans_.push_back({first, last});
            }
        }
        addRow(target, row, across);
    }
    closeOpenRects(across);
    flushRects(target);
}

void SpanFill::addRow(SDL_Renderer* target, int row, bool across)
{
    const double centre = row + 0.5;
    const SDL_Color colour = paint_->at(across ? Vec2{centre, 0} : Vec2{0, centre}, alpha_);
    if (!open_.empty() && spans_ == lastSpans_ && sameColour(colour, rectColour_)) {
        for (OpenRect& r : open_)
            ++r.rows;
        return;
    }
    closeOpenRects(across);
    if (!sameColour(colour, rectColour_)) {
        flushRects(target);
        rectColour_ = colour;
    }
    for (const Span& s : spans_)
        open_.push_back({s.from, s.to, row, 1});
    lastSpans_ = spans_;
}

void SpanFill::closeOpenRects(bool across)
{
    for (const OpenRect& r : open_) {
        rects_.push_back(across ? SDL_Rect{r.row, r.from, r.rows, r.to - r.from}
                                : SDL_Rect{r.from, r.row, r.to - r.from, r.rows});
    }
    open_.clear();
}

void SpanFill::flushRects(SDL_Renderer* target)
{
    if (rects_.empty())
        return;
    SDL_SetRenderDrawColor(target, rectColour_.r, rectColour_.g, rectColour_.b, rectColour_.a);
    SDL_RenderFillRects(target, rects_.data(), static_cast<int>(rects_.size()));
    rects_.clear();
}

}  // namespace sdlfront
