#include "art_kit.h"

#include <utility>

namespace art {

using platform::Look;
using platform::Placement;
using platform::PlacementKind;
using platform::Rect;

Look labelled(std::string label, std::uint32_t fill, int fontSize, platform::Shape shape)
{
    Look look;
    look.shape = shape;
    look.fill = fill;
    look.ink = colour::kInk;
    look.label = std::move(label);
    look.fontSize = fontSize;
    return look;
}

Look plain(std::uint32_t fill, platform::Shape shape)
{
    Look look;
    look.shape = shape;
    look.fill = fill;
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

Placement button(std::string name, Span span, Rect rect, std::string label)
{
    Placement placement = placed(std::move(name), PlacementKind::Button, span, rect);
    placement.look = labelled(std::move(label), colour::kButton);
    return placement;
}

Placement textField(std::string name, Span span, Rect rect)
{
    Placement placement = placed(std::move(name), PlacementKind::TextField, span, rect);
    placement.look = labelled("", colour::kField, 48, platform::Shape::Rect);
    placement.multiline = false;
    return placement;
}

Placement clip(std::string name, std::string symbol, Span span, Rect rect)
{
    Placement placement = placed(std::move(name), PlacementKind::Clip, span, rect);
    placement.symbol = std::move(symbol);
    placement.look.shape = platform::Shape::None;  // a clip shows only what its symbol places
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

Rect titleRect()
{
    return {kMargin, kMargin, kCanvasWidth - 2 * kMargin, kTargetSize};
}

Rect captionRect()
{
    return {kMargin, kMargin + kRowPitch, kCanvasWidth - 2 * kMargin, 2 * kTargetSize};
}

std::vector<Rect> bottomRows(std::size_t count)
{
    std::vector<Rect> rows;
    if (count == 0)
        return rows;
    const double top =
        kCanvasHeight - kMargin - kTargetSize - kRowPitch * static_cast<double>(count - 1);
    for (std::size_t i = 0; i < count; ++i)
        rows.push_back({kMargin, top + kRowPitch * static_cast<double>(i),
                        kCanvasWidth - 2 * kMargin, kTargetSize});
    return rows;
}

platform::Symbol makeSymbol(std::string name, int frames, std::vector<Placement> placements)
{
    platform::Symbol symbol;
    symbol.name = std::move(name);
    symbol.frameCount = frames;
    symbol.placements = std::move(placements);
    symbol.index();
    return symbol;
}

}  // namespace art
