/*
 * Turns an Artwork into JSON text that is compact but readable line by line. artworkJson writes
 * the outer frame by hand and puts each placement on a line of its own, built by placement, look
 * and the small value helpers as ordered_json, which keeps keys in the order they were added.
 * Values equal to a default are mostly left out, so a reader has to start from the same defaults.
 */
#include "artwork_writer.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

namespace art {

namespace {

using artwork::Look;
using artwork::Placement;
using artwork::PlacementKind;
using artwork::Rect;
using nlohmann::ordered_json;

// Whole numbers are written without a fraction, which keeps the file short and easy to read.
ordered_json number(double value)
{
    // Below 1e15 the cast to a 64-bit integer is exact, so 720.0 is written as 720. A NaN fails
    // the first test and an infinity the second, so neither reaches the cast.
    if (std::floor(value) == value && std::fabs(value) < 1e15)
        return static_cast<std::int64_t>(value);
    return value;
}

// A vertex's place in its unit box to three decimals: within a pixel on the canvas, and a
// much shorter file than every digit of a double.
ordered_json fraction(double value) { return number(std::round(value * 1000) / 1000); }

// Places on the canvas to the whole pixel: what is drawn moves by less than half a pixel.
ordered_json coordinate(double value) { return number(std::round(value)); }

ordered_json rect(const Rect& r)
{
    return ordered_json::array({coordinate(r.x), coordinate(r.y), coordinate(r.w), coordinate(r.h)});
}

std::string colour(std::uint32_t rgb)
{
    // Room for the hash sign, six digits and the closing zero; the mask below keeps the value to
    // six digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xffffff));
    return text;
}

const char* kindName(PlacementKind kind)
{
    switch (kind) {
    case PlacementKind::Button:
        return "button";
    case PlacementKind::TextField:
        return "textField";
    case PlacementKind::Clip:
        return "clip";
    case PlacementKind::Picture:
        return "picture";
    }
    return "picture";
}

const char* shapeName(artwork::Shape shape)
{
    switch (shape) {
    case artwork::Shape::Rect:
        return "rect";
    case artwork::Shape::RoundRect:
        return "roundRect";
    case artwork::Shape::Ellipse:
        return "ellipse";
    case artwork::Shape::Polygon:
        return "polygon";
    case artwork::Shape::Line:
        return "line";
    case artwork::Shape::None:
        return "none";
    }
    return "rect";
}

// Only what differs from a default look is written.
ordered_json look(const Look& l)
{
    const Look usual;
    ordered_json out = ordered_json::object();
    if (l.shape != usual.shape)
        out["shape"] = shapeName(l.shape);
    if (l.fill != usual.fill)
        out["fill"] = colour(l.fill);
    if (l.ink != usual.ink)
        out["ink"] = colour(l.ink);
    if (l.label != usual.label)
        out["label"] = l.label;
    if (l.fontSize != usual.fontSize)
        out["fontSize"] = l.fontSize;
    if (!l.points.empty()) {
        ordered_json points = ordered_json::array();
        // Two numbers in braces become a two-element array, not an object, as neither is a string
        // key.
        for (const artwork::Point& p : l.points)
            points.push_back({fraction(p.u), fraction(p.v)});
        out["points"] = std::move(points);
    }
    // Written for a line even when it has the default width; other shapes leave it out.
    if (l.shape == artwork::Shape::Line)
        out["width"] = number(l.width);
    // Tests whether a radius is set, not its value, so a radius of 0 is still written.
    if (l.radius)
        out["radius"] = number(*l.radius);
    if (l.gradient) {
        ordered_json gradient = {{"to", colour(l.gradient->to)}};
        if (l.gradient->direction == artwork::GradientDirection::Right)
            gradient["direction"] = "right";
        out["gradient"] = std::move(gradient);
    }
    return out;
}

ordered_json placement(const Placement& p)
{
    ordered_json out;
    if (!p.name.empty())
        out["name"] = p.name;
    if (p.kind != PlacementKind::Picture)
        out["kind"] = kindName(p.kind);
    if (p.kind == PlacementKind::Clip)
        out["symbol"] = p.symbol;
    // A span of 5 to 5 is written as 5, one of 1 to 8 as [1, 8].
    if (p.firstFrame == p.lastFrame)
        out["frames"] = p.firstFrame;
    else
        out["frames"] = {p.firstFrame, p.lastFrame};
    out["rect"] = rect(p.rect);
    if (p.to)
        out["to"] = rect(*p.to);
    // An alpha of 1 throughout is left out; a steady 0.5 is written as 0.5 and a fade from 0 to 1
    // as [0, 1].
    if (p.alphaFrom != 1.0 || p.alphaTo != 1.0)
        out["alpha"] =
            p.alphaFrom == p.alphaTo ? number(p.alphaFrom) : ordered_json{number(p.alphaFrom), number(p.alphaTo)};
    if (ordered_json drawn = look(p.look); !drawn.empty())
        out["look"] = std::move(drawn);
    if (p.kind == PlacementKind::TextField) {
        out["multiline"] = p.multiline;
        out["text"] = p.text;
    }
    return out;
}

std::string dump(const ordered_json& value)
{
    // No indent, so the value stays on one line. Text beyond ASCII is kept as UTF-8, and strict
    // makes a string that is not valid UTF-8 throw instead of being written altered.
    return value.dump(-1, ' ', false, ordered_json::error_handler_t::strict);
}

}  // namespace

std::string artworkJson(const artwork::Artwork& artwork)
{
    std::string text =
        "{\n\"format\": 3,\n\"ticksPerSecond\": " + std::to_string(artwork.ticksPerSecond) +
        ",\n\"canvas\": " + dump(ordered_json::array({number(artwork.canvasWidth), number(artwork.canvasHeight)})) +
        ",\n\"symbols\": {";
    bool firstSymbol = true;
    for (const auto& [name, symbol] : artwork.symbols) {
        // The separator goes before each entry but the first, so no comma trails after the last.
        text += firstSymbol ? "\n" : ",\n";
        firstSymbol = false;
        text +=
            dump(ordered_json(name)) + ": {\"frames\": " + std::to_string(symbol.frameCount) + ", \"placements\": [";
        for (std::size_t i = 0; i < symbol.placements.size(); ++i)
            text += (i ? ",\n" : "\n") + dump(placement(symbol.placements[i]));
        text += "\n]}";
    }
    return text + "\n}\n}\n";
}

}  // namespace art
