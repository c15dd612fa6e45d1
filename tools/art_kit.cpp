/*
 * Builds the looks, placements and symbols of the artwork from plain values. The makers stack:
 * placed fills in what the kinds share, button, textField, clip and picture add their own part,
 * and tween, polygon and line go through picture. Canvas points pass through outline, which splits
 * them into a bounding rect and points in its unit box. slideIn needs a scene already filled,
 * because it rewrites and splits the pictures it finds there.
 */
#include "art_kit.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace art {

using artwork::Look;
using artwork::Placement;
using artwork::PlacementKind;
using artwork::Point;
using artwork::Rect;

Look labelled(std::string label, std::uint32_t fill, int fontSize, artwork::Shape shape)
{
    Look look;
    look.shape = shape;
    look.fill = fill;
    look.ink = colour::kInk;
    look.label = std::move(label);
    look.fontSize = fontSize;
    return look;
}

Look plain(std::uint32_t fill, artwork::Shape shape)
{
    Look look;
    look.shape = shape;
    look.fill = fill;
    return look;
}

Look blend(std::uint32_t from, std::uint32_t to, artwork::GradientDirection direction, artwork::Shape shape)
{
    Look look = plain(from, shape);
    look.gradient = artwork::Gradient{to, direction};
    return look;
}

Look polygonLook(std::vector<Point> unitPoints, std::uint32_t fill)
{
    Look look = plain(fill, artwork::Shape::Polygon);
    look.points = std::move(unitPoints);
    return look;
}

Look lineLook(std::vector<Point> unitPoints, double width, std::uint32_t colour)
{
    Look look = plain(colour, artwork::Shape::Line);
    look.points = std::move(unitPoints);
    look.width = width;
    return look;
}

namespace {

Placement placed(std::string name, PlacementKind kind, Span span, Rect rect)
{
    Placement placement;
    placement.name = std::move(name);
    placement.kind = kind;
    placement.firstFrame = span.first;
    placement.lastFrame = span.last;
    placement.rect = rect;
    return placement;
}

}  // namespace

Placement button(std::string name, Span span, Rect rect, Look look)
{
    Placement placement = placed(std::move(name), PlacementKind::Button, span, rect);
    placement.look = std::move(look);
    return placement;
}

Placement textField(std::string name, Span span, Rect rect, std::uint32_t fill, std::uint32_t ink, std::string hint)
{
    Placement placement = placed(std::move(name), PlacementKind::TextField, span, rect);
    placement.look = labelled(std::move(hint), fill, 56, artwork::Shape::Rect);
    // labelled has just set the ink to kInk, so this has to come after it.
    placement.look.ink = ink;
    placement.multiline = false;
    return placement;
}

Placement clip(std::string name, std::string symbol, Span span, Rect rect)
{
    Placement placement = placed(std::move(name), PlacementKind::Clip, span, rect);
    placement.symbol = std::move(symbol);
    placement.look.shape = artwork::Shape::None;  // a clip shows only what its symbol places
    return placement;
}

Placement picture(Span span, Rect rect, Look look)
{
    Placement placement = placed("", PlacementKind::Picture, span, rect);
    placement.look = std::move(look);
    return placement;
}

Placement tween(Span span, Rect rect, Rect to, double alphaFrom, double alphaTo, Look look)
{
    Placement placement = picture(span, rect, std::move(look));
    placement.to = to;
    placement.alphaFrom = alphaFrom;
    placement.alphaTo = alphaTo;
    return placement;
}

void slideIn(std::vector<Placement>& scene, std::size_t from, Span slide, Vec offset)
{
    const auto at = [slide, offset](const Placement& p, int frame) {
        // The share of the offset still to go. The first frame has already moved one step and the
        // last is in place: for a slide over frames 1 to 4 and an offset of 100 this leaves 75,
        // 50, 25 and 0.
        const double left = 1 - static_cast<double>(frame - slide.first + 1) / (slide.last - slide.first + 1);
        Rect r = p.rectAt(frame);
        r.x += offset.x * left;
        r.y += offset.y * left;
        return r;
    };
    for (std::size_t i = from; i < scene.size(); ++i) {
        Placement& whole = scene[i];
        if (whole.kind != PlacementKind::Picture || whole.firstFrame > slide.last)
            continue;
        // A copy, not a reference: rectAt and alphaAt must read the values from before the edits
        // below, and the insert may reallocate the vector and leave `whole` dangling.
        const Placement original = whole;
        const int cut = std::min(original.lastFrame, slide.last);
        whole.lastFrame = cut;
        whole.rect = at(original, original.firstFrame);
        whole.to = at(original, cut);
        whole.alphaTo = original.alphaAt(cut);
        if (cut == original.lastFrame)
            continue;
        // Keeps the old end rect, end alpha and last frame. A picture on frames 1 to 48 with a
        // slide that ends on 8 becomes two, on 1 to 8 and 9 to 48.
        Placement rest = original;
        rest.firstFrame = cut + 1;
        rest.rect = original.rectAt(cut + 1);
        rest.alphaFrom = original.alphaAt(cut + 1);
        // Goes right behind its first half, so the pictures keep their order in the list; the
        // extra ++i steps over it.
        scene.insert(scene.begin() + static_cast<std::ptrdiff_t>(++i), std::move(rest));
    }
}

// Needs at least one point, as front() on an empty vector is undefined.
Rect boundsOf(const std::vector<Vec>& points)
{
    double left = points.front().x, right = left, top = points.front().y, bottom = top;
    for (const Vec& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

Outline outline(const std::vector<Vec>& points, Look look)
{
    const Rect r = boundsOf(points);
    // A flat outline (a level or upright line) keeps its points on the rect's one edge.
    const auto unit = [](double at, double from, double size) {
        // The test avoids a division by zero, and the clamp removes what rounding puts outside the
        // box. The points (100, 200) and (300, 200) have a height of 0 and become (0, 0) and (1,
        // 0).
        return size > 0 ? std::clamp((at - from) / size, 0.0, 1.0) : 0.0;
    };
    look.points.clear();
    for (const Vec& p : points)
        look.points.push_back({unit(p.x, r.x, r.w), unit(p.y, r.y, r.h)});
    return {r, std::move(look)};
}

Placement polygon(Span span, const std::vector<Vec>& points, Look look)
{
    look.shape = artwork::Shape::Polygon;
    Outline shape = outline(points, std::move(look));
    return picture(span, shape.rect, std::move(shape.look));
}

Placement line(Span span, Vec a, Vec b, double width, std::uint32_t colour)
{
    Outline shape = outline({a, b}, lineLook({}, width, colour));
    return picture(span, shape.rect, std::move(shape.look));
}

std::vector<Vec> archPoints(const Rect& r, double rise)
{
    constexpr int kSteps = 8;  // enough for a smooth curve at the sizes drawn here
    std::vector<Vec> points{{r.x, r.y + r.h}};
    // Runs from the left end of the curve over the top to the right, with y growing downwards. A
    // 100 by 200 rect at the origin with a rise of 50 gives (0, 200), (0, 50), then (50, 0) at i =
    // 4, and ends with (100, 50) and (100, 200).
    for (int i = 0; i <= kSteps; ++i) {
        const double angle = std::numbers::pi * (1.0 - static_cast<double>(i) / kSteps);
        points.push_back({r.x + r.w / 2 + std::cos(angle) * r.w / 2, r.y + rise - std::sin(angle) * rise});
    }
    points.push_back({r.x + r.w, r.y + r.h});
    return points;
}

artwork::Symbol makeSymbol(std::string name, int frames, std::vector<Placement> placements)
{
    artwork::Symbol symbol;
    symbol.name = std::move(name);
    symbol.frameCount = frames;
    symbol.placements = std::move(placements);
    // Works on the finished symbol, so it comes after the placements are moved in.
    symbol.index();
    return symbol;
}

}  // namespace art
