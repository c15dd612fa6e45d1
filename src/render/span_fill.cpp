#include "render/span_fill.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

// blendTriangle() cuts the fraction off its corners, so a point at 4.7 has to become 5 here or it
// would land on 4.
Vec2 wholePixel(Vec2 p) { return {std::round(p.x), std::round(p.y)}; }

// The pixel a position falls in, kept within [low, high] before it becomes an int.
int pixelWithin(double v, int low, int high) { return static_cast<int>(std::clamp(v, double(low), double(high))); }

// How far from its outline's rows a shape draws: its inside lies within half a pixel of them,
// its soft edge within the longest offset (the miter limit) and half a pixel more.
constexpr double kReach = 3;

}  // namespace

void SpanFill::draw(const SurfacePixels& target, const artwork::Look& look, const artwork::Rect& rect,
                    const CanvasFit& fit, double opacity, const SDL_Rect& bounds)
{
    const Paint paint = paintOf(look, rect, fit);
    const Shape& shape = shapeFor(look, rect, fit, opacity, paint);
    // A picture drawn a band of rows at a time passes over most shapes here.
    if (!shape.drawn || shape.bottom + kReach < bounds.y || shape.top - kReach > bounds.y + bounds.h)
        return;
    paint_ = &paint;
    alpha_ = shape.alpha;
    fillInside(target, shape, bounds);
    drawSoftEdge(target, shape, bounds);
    paint_ = nullptr;
}

const SpanFill::Shape& SpanFill::shapeFor(const artwork::Look& look, const artwork::Rect& rect, const CanvasFit& fit,
                                          double opacity, const Paint& paint)
{
    switch (shapes_) {
    case Shapes::Made:
        make(made_, look, rect, fit, opacity, paint);
        return made_;
    case Shapes::Kept:
        make(kept_.emplace_back(), look, rect, fit, opacity, paint);
        return kept_.back();
    case Shapes::Replayed:
        break;
    }
    return kept_.at(replayed_++);
}

void SpanFill::keepShapes()
{
    shapes_ = Shapes::Kept;
    kept_.clear();
}

void SpanFill::replayShapes()
{
    shapes_ = Shapes::Replayed;
    replayed_ = 0;
}

void SpanFill::makeShapes()
{
    shapes_ = Shapes::Made;
    kept_.clear();
}

void SpanFill::make(Shape& shape, const artwork::Look& look, const artwork::Rect& rect, const CanvasFit& fit,
                    double opacity, const Paint& paint)
{
    shape.edges.clear();
    shape.softEdge.clear();
    double alpha = std::clamp(opacity, 0.0, 1.0);
    const Outline outline = outlineOf(look, rect, fit, alpha);
    const Ring& ring = outline.ring;
    shape.drawn = ring.size() >= 3 && alpha > 0;
    if (!shape.drawn)
        return;
    shape.alpha = static_cast<std::uint8_t>(std::lround(alpha * 255));
    const auto [top, bottom] = std::minmax_element(ring.begin(), ring.end(), [](Vec2 l, Vec2 r) { return l.y < r.y; });
    shape.top = top->y;
    shape.bottom = bottom->y;

    inner_.clear();
    for (const Vec2& p : ring)
        inner_.push_back(wholePixel(p));
    double insideTop = INFINITY, insideBottom = -INFINITY, left = INFINITY, right = -INFINITY;
    for (std::size_t i = 0; i < inner_.size(); ++i) {
        Vec2 a = inner_[i], b = inner_[(i + 1) % inner_.size()];
        left = std::min(left, a.x);
        right = std::max(right, a.x);
        if (a.y == b.y)
            continue;
        const int winding = a.y < b.y ? 1 : -1;
        if (a.y > b.y)
            std::swap(a, b);
        shape.edges.push_back({a.x, a.y, b.y, (b.x - a.x) / (b.y - a.y), winding});
        insideTop = std::min(insideTop, a.y);
        insideBottom = std::max(insideBottom, b.y);
    }
    std::sort(shape.edges.begin(), shape.edges.end(), [](const Edge& l, const Edge& r) { return l.y0 < r.y0; });
    shape.insideTop = insideTop;
    shape.insideBottom = insideBottom;
    shape.insideLeft = left;
    shape.insideRight = right;

    if (!outline.softEdge)
        return;
    // The band the geometry path draws on whole pixels: from the outline (solid) to a pixel
    // outside it (transparent).
    const std::vector<Vec2> offsets = outwardOffsets(ring);
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i)
        shape.softEdge.push_back({inner_[i].x, inner_[i].y, paint.at(ring[i], shape.alpha)});
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 outer{ring[i].x + offsets[i].x, ring[i].y + offsets[i].y};
        const Vec2 placed = wholePixel(outer);
        shape.softEdge.push_back({placed.x, placed.y, paint.at(outer, 0)});
    }
}

void SpanFill::drawSoftEdge(const SurfacePixels& target, const Shape& shape, const SDL_Rect& bounds)
{
    // Two triangles for each edge of the ring, passed over where the pair lies above or below
    // the bounds' rows.
    const std::vector<ColouredCorner>& corner = shape.softEdge;
    const std::size_t n = corner.size() / 2;
    const double top = bounds.y, bottom = bounds.y + bounds.h;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const auto [highest, lowest] = std::minmax({corner[i].y, corner[n + i].y, corner[n + j].y, corner[j].y});
        if (lowest < top || highest > bottom)
            continue;
        blendTriangle(target, corner[i], corner[n + i], corner[n + j], bounds);
        blendTriangle(target, corner[i], corner[n + j], corner[j], bounds);
    }
}

void SpanFill::fillInside(const SurfacePixels& target, const Shape& shape, const SDL_Rect& bounds)
{
    const std::vector<Edge>& edges = shape.edges;
    if (edges.empty())
        return;
    const int firstPixel = bounds.x, lastPixel = bounds.x + bounds.w;
    const int from = pixelWithin(std::floor(shape.insideTop), bounds.y, bounds.y + bounds.h);
    const int to = pixelWithin(std::ceil(shape.insideBottom), bounds.y, bounds.y + bounds.h);
    if (from >= to)
        return;

    const auto colourOf = [&](SDL_Color c) { return target.map(c.r, c.g, c.b); };
    columns_.clear();
    if (paint_->alongX()) {
        columnsFrom_ = pixelWithin(std::floor(shape.insideLeft), firstPixel, lastPixel);
        const int columnsTo = pixelWithin(std::ceil(shape.insideRight), firstPixel, lastPixel);
        for (int x = columnsFrom_; x < columnsTo; ++x)
            columns_.push_back(colourOf(paint_->at({x + 0.5, 0}, alpha_)));
    } else {
        rowColour_ = colourOf(paint_->at({0, 0}, alpha_));
    }

    active_.clear();
    std::size_t next = 0;
    for (int row = from; row < to; ++row) {
        const double y = row + 0.5;  // rows are sampled at the pixels' centres, as SDL does
        while (next < edges.size() && edges[next].y0 < y)
            active_.push_back(&edges[next++]);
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
    // With columnsFrom_ at 10, a run from 14 reads its colours from index 4.
    if (paint_->alongX()) {
        // The ring's points are whole pixels, so its runs lie within its columns.
        target.blendRun(row, from, to, columns_.data() + (from - columnsFrom_), alpha_);
        return;
    }
    target.blendRun(row, from, to, rowColour_, alpha_);
}

}  // namespace render
