/*
 * Turns parsed JSON into the Artwork model, checking values as they are read and throwing through
 * Where::fail at the first fault. Both forms of readArtwork lead to readArtworkWith, which settles
 * the format early because it decides which shapes, fields and short spellings are accepted
 * further down. Symbols then come one at a time from a SymbolSource and their placements from a
 * PlacementSource, so the same checks serve a document parsed whole and one parsed in pieces. One
 * count of covered frames runs through all symbols. Names, nesting and the frame index come last,
 * as they need what has been read.
 */
#include "artwork/artwork_schema.h"

#include "artwork/artwork_structure.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace artwork {

namespace {

using json::arrayOf;
using json::element;
using json::FieldName;
using json::Fields;
using json::isWholeNumber;
using json::listed;
using json::objectOf;
using json::quote;
using json::readBool;
using json::readInt;
using json::readItems;
using json::readNumber;
using json::readNumbers;
using json::readString;
using json::shown;
using json::Where;
using json::wholeNumber;

constexpr std::int64_t kOldestFormat = 1;
constexpr std::int64_t kNewestFormat = 3;
constexpr std::int64_t kDrawingFormat = 2;  // brings polygons, lines, radii and gradients
// Brings the shorter ways of writing the commonest placements: a picture's kind left out, a span
// of one frame as its number, an opacity that does not change as that one number.
constexpr std::int64_t kCompactFormat = 3;

// Limits that keep a mistaken or hostile file from exhausting the player's memory: frames of one
// symbol; frames of all symbols plus the frames each placement covers (the size of the frame
// index).
constexpr std::int64_t kMaxFrames = 100'000;
constexpr std::int64_t kMaxCoveredFrames = 10'000'000;
constexpr std::int64_t kMaxTicksPerSecond = 1000;
constexpr std::int64_t kMaxFontSize = 1000;
// Bytes of a label or of a field's first text: laying text out costs memory with its length.
constexpr std::size_t kMaxTextBytes = 4096;
// Points of one polygon or line: drawing costs grow with them faster than the file does.
constexpr std::size_t kMaxShapePoints = 1000;
// The canvas: each side in whole-enough pixels, a picture of it fits in memory, and neither side
// so much longer than the other that a window or screenshot fitted to it degenerates.
constexpr double kLeastCanvasSide = 1;
constexpr double kMaxCanvasSide = 8192;
constexpr double kMaxCanvasAspect = 8;
constexpr std::size_t kLeastPolygonPoints = 3;
constexpr std::size_t kLeastLinePoints = 2;

// Only the sizes are checked: x and y may be negative, and a width or height of 0 passes.
Rect readRect(element value, const FieldName& field, const Where& where)
{
    const auto n = readNumbers<4>(value, field, "[x, y, w, h]", where);
    if (n[2] < 0)
        where.fail(field.words() + " " + listed(value) + ": negative width");
    if (n[3] < 0)
        where.fail(field.words() + " " + listed(value) + ": negative height");
    return {n[0], n[1], n[2], n[3]};
}

// The text is checked in full first, because from_chars stops quietly at a character that is no
// digit and its result is not looked at here. The six digits fill the low 24 bits with red
// highest: "#ff8000" gives 0xff8000.
std::uint32_t readColour(element value, const FieldName& field, const Where& where)
{
    // isxdigit is undefined for negative values other than EOF, and a byte above 127 is negative
    // where char is signed; hence the cast.
    const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    if (!value.is_string())
        where.fail(field.words() + ": expected a colour \"#rrggbb\", got " + shown(value));
    const std::string_view text = value.get_string().value_unsafe();
    if (text.size() != 7 || text[0] != '#' || !std::all_of(text.begin() + 1, text.end(), isHex))
        where.fail(field.words() + " " + shown(value) + ": not a colour \"#rrggbb\"");
    std::uint32_t colour = 0;
    std::from_chars(text.data() + 1, text.data() + text.size(), colour, 16);
    return colour;
}

// A text of the file that is drawn (a label, a field's first text), at most kMaxTextBytes.
std::string readText(element value, const FieldName& field, const Where& where)
{
    // Counted in bytes, not characters: 2,000 characters of three bytes each make 6,000 and are
    // refused.
    const std::string_view text = readString(value, field, where);
    if (text.size() > kMaxTextBytes)
        where.fail(field.words() + ": at most " + std::to_string(kMaxTextBytes) + " bytes, got " +
                   std::to_string(text.size()));
    return std::string(text);
}

// Frames count from 1 and both ends belong to the span, so [3, 5] covers three. From
// kCompactFormat on, a bare 7 is read as [7, 7]; in an older format it goes to readItems, which is
// asked for a pair.
void readSpan(element value, int frameCount, std::int64_t format, Placement& placement, const Where& where)
{
    const bool oneFrame = format >= kCompactFormat && !value.is_array();
    const std::array<element, 2> ends =
        oneFrame ? std::array<element, 2>{value, value} : readItems<2>(value, "frames", "[first, last]", where);
    for (const element item : ends) {
        if (!isWholeNumber(item))
            where.fail("frames: expected whole frame numbers, got " + shown(item));
    }
    // Kept in 64 bits until the checks have passed: cut down to int first, a huge number could
    // land inside the range.
    const std::int64_t first = wholeNumber(ends[0]);
    const std::int64_t last = wholeNumber(ends[1]);
    const auto fail = [&](const std::string& what) {
        where.fail("frames " + (oneFrame ? shown(value) : "[" + shown(ends[0]) + ", " + shown(ends[1]) + "]") + ": " +
                   what);
    };
    if (first < 1)
        fail("first frame before frame 1");
    if (last < first)
        fail("last frame before first");
    if (last > frameCount)
        fail("beyond the symbol's last frame " + std::to_string(frameCount));
    // Now 1 <= first <= last <= frameCount, and frameCount is an int, so neither cast loses
    // anything.
    placement.firstFrame = static_cast<int>(first);
    placement.lastFrame = static_cast<int>(last);
}

struct ShapeName {
    std::string_view file;  // as the file spells it
    Shape shape;
    std::int64_t since;  // the first format that has it
};

constexpr ShapeName kShapes[] = {
    {"rect", Shape::Rect, 1},
    {"roundRect", Shape::RoundRect, 1},
    {"ellipse", Shape::Ellipse, 1},
    {"polygon", Shape::Polygon, kDrawingFormat},
    {"line", Shape::Line, kDrawingFormat},
    {"none", Shape::None, 1},
};

// A shape that a later format brings counts as unknown: in format 1 a "polygon" is refused and the
// message offers rect, roundRect, ellipse, none.
Shape readShape(element value, std::int64_t format, const Where& where)
{
    const std::string_view name = readString(value, "look shape", where);
    for (const ShapeName& shape : kShapes) {
        if (shape.since <= format && shape.file == name)
            return shape.shape;
    }
    std::string known;
    for (const ShapeName& shape : kShapes) {
        if (shape.since <= format)
            known += (known.empty() ? "" : ", ") + std::string(shape.file);
    }
    where.fail("look shape " + quote(name) + ": not one of " + known);
}

// `least` depends on the shape, while `shape` itself serves only the message. Both bounds on the
// count are tested before room is reserved or a point is read.
std::vector<Point> readPoints(element value, std::size_t least, std::string_view shape, const Where& where)
{
    if (!value.is_array())
        where.fail("look points: expected an array of [u, v], got " + shown(value));
    const std::size_t size = arrayOf(value).size();
    if (size < least)
        where.fail("look points: shape " + quote(shape) + " needs at least " + std::to_string(least) + ", got " +
                   std::to_string(size));
    if (size > kMaxShapePoints)
        where.fail("look points: at most " + std::to_string(kMaxShapePoints) + " to a shape, got " +
                   std::to_string(size));
    std::vector<Point> points;
    points.reserve(size);
    for (const element point : arrayOf(value)) {
        const FieldName field("look points", points.size());
        const auto n = readNumbers<2>(point, field, "[u, v]", where);
        if (std::any_of(n.begin(), n.end(), [](double c) { return c < 0 || c > 1; }))
            where.fail(field.words() + " " + listed(point) + ": not in 0 to 1");
        points.push_back({n[0], n[1]});
    }
    return points;
}

// The position of an enumerator is the only tie to its spelling in kGradientFields: keep the two
// in the same order.
enum class GradientField { To, Direction };
constexpr std::array<std::string_view, 2> kGradientFields = {"to", "direction"};

Gradient readGradient(element value, const Where& where)
{
    if (!value.is_object())
        where.fail("look gradient: expected an object, got " + shown(value));
    const Where inside = where.in("look gradient");
    const Fields<GradientField, 2> fields(objectOf(value), kGradientFields, inside);
    fields.refuseUnknown(inside);
    Gradient gradient;
    gradient.to = readColour(fields.required(GradientField::To, inside), "look gradient to", where);
    if (const auto direction = fields[GradientField::Direction]) {
        const std::string_view name = readString(*direction, "look gradient direction", where);
        // "down" sets nothing, so it gives the same direction as leaving the field out: the one a
        // new Gradient has.
        if (name == "right")
            gradient.direction = GradientDirection::Right;
        else if (name != "down")
            where.fail("look gradient direction " + quote(name) + ": not one of down, right");
    }
    return gradient;
}

// readLook uses these as indexes into kLookFields to name a field in a message, so a new field
// goes at the same place in both.
enum class LookField { Shape, Fill, Ink, Label, FontSize, Points, Width, Radius, Gradient };
constexpr std::array<std::string_view, 9> kLookFields = {"shape",  "fill",  "ink",    "label",   "fontSize",
                                                         "points", "width", "radius", "gradient"};

// Reads the shape first, as it rules the rest: polygon and line need points, line needs a width
// and no other shape may have one, only roundRect may have a radius, and line and none take no
// gradient. Fields left out keep the values a new Look has.
Look readLook(element value, std::int64_t format, const Where& where)
{
    if (!value.is_object())
        where.fail("look: expected an object, got " + shown(value));
    const Where inside = where.in("look");
    const Fields<LookField, 9> fields(objectOf(value), kLookFields, inside);
    fields.refuseUnknown(inside);
    Look look;
    std::string_view shapeName = "rect";
    if (const auto shape = fields[LookField::Shape]) {
        look.shape = readShape(*shape, format, where);
        // readShape has matched the value against the known names, so it is a string and can be
        // taken unchecked.
        shapeName = shape->get_string().value_unsafe();
    }
    // Comes before any of the four is read, so that a format 1 file is told which format it needs
    // and not what is wrong with the value.
    for (const LookField field : {LookField::Points, LookField::Width, LookField::Radius, LookField::Gradient}) {
        if (format < kDrawingFormat && fields.has(field))
            where.fail("look " + std::string(kLookFields[static_cast<std::size_t>(field)]) + ": needs format " +
                       std::to_string(kDrawingFormat));
    }
    if (const auto fill = fields[LookField::Fill])
        look.fill = readColour(*fill, "look fill", where);
    if (const auto ink = fields[LookField::Ink])
        look.ink = readColour(*ink, "look ink", where);
    if (const auto label = fields[LookField::Label])
        look.label = readText(*label, "look label", where);
    if (const auto fontSize = fields[LookField::FontSize])
        look.fontSize = readInt(*fontSize, "look fontSize", 1, kMaxFontSize, where);

    const bool polygon = look.shape == Shape::Polygon;
    const bool line = look.shape == Shape::Line;
    const auto points = fields[LookField::Points];
    if ((polygon || line) && !points)
        where.fail("look: shape " + quote(shapeName) + " needs \"points\"");
    if (points && !polygon && !line)
        where.fail("look points: only shapes \"polygon\" and \"line\" have them");
    if (points)
        look.points = readPoints(*points, polygon ? kLeastPolygonPoints : kLeastLinePoints, shapeName, where);

    const auto width = fields[LookField::Width];
    if (line && !width)
        where.fail("look: shape \"line\" needs \"width\"");
    if (width && !line)
        where.fail("look width: only shape \"line\" has one");
    if (width) {
        look.width = readNumber(*width, "look width", where);
        if (look.width <= 0)
            where.fail("look width " + shown(*width) + ": not above 0");
    }

    if (const auto radius = fields[LookField::Radius]) {
        if (look.shape != Shape::RoundRect)
            where.fail("look radius: only shape \"roundRect\" has one");
        // look.radius stays empty where the file gives none, so that can be told from a radius of
        // 0, which is accepted.
        look.radius = readNumber(*radius, "look radius", where);
        if (*look.radius < 0)
            where.fail("look radius " + shown(*radius) + ": below 0");
    }

    if (const auto gradient = fields[LookField::Gradient]) {
        if (line || look.shape == Shape::None)
            where.fail("look gradient: shape " + quote(shapeName) + " has no area to fill");
        look.gradient = readGradient(*gradient, where);
    }
    return look;
}

struct KindName {
    std::string_view file;    // as the file spells it
    std::string_view reader;  // as a message names it
    PlacementKind kind;
};

constexpr KindName kKinds[] = {
    {"button", "button", PlacementKind::Button},
    {"textField", "text field", PlacementKind::TextField},
    {"clip", "clip", PlacementKind::Clip},
    {"picture", "picture", PlacementKind::Picture},
};

// Position ties each enumerator to its spelling in kPlacementFields; the loop over Multiline and
// Text in readPlacement indexes by it.
enum class PlacementField { Name, Kind, Symbol, Frames, Rect, To, Alpha, Look, Multiline, Text };
constexpr std::array<std::string_view, 10> kPlacementFields = {"name", "kind",  "symbol", "frames",    "rect",
                                                               "to",   "alpha", "look",   "multiline", "text"};

// Reads the name before the other fields, so that the messages after it can give it beside the
// index. The kind comes next, as it decides whether a name and a symbol are needed and whether
// multiline and text are allowed.
Placement readPlacement(element value, std::size_t index, int frameCount, std::int64_t format, const Where& symbolWhere)
{
    Placement placement;
    const Where unnamed = symbolWhere.placement(index, "");
    if (!value.is_object())
        unnamed.fail("expected an object, got " + shown(value));
    const Fields<PlacementField, 10> fields(objectOf(value), kPlacementFields, unnamed);
    if (const auto name = fields[PlacementField::Name])
        placement.name = std::string(readString(*name, "name", unnamed));
    const Where where = symbolWhere.placement(index, placement.name);
    fields.refuseUnknown(where);

    const auto kindField = fields[PlacementField::Kind];
    // From format 3 a missing kind means a picture; a kind that is given is still read and
    // checked. In older formats required() is called and the field cannot be left out.
    const std::string_view kindText = format >= kCompactFormat && !kindField
                                          ? std::string_view("picture")
                                          : readString(fields.required(PlacementField::Kind, where), "kind", where);
    const auto* kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                    [&](const KindName& known) { return known.file == kindText; });
    if (kind == std::end(kKinds))
        where.fail("kind " + quote(kindText) + ": not one of button, textField, clip, picture");
    placement.kind = kind->kind;
    // A name given as "" counts as none, which only a picture may have.
    if (placement.kind != PlacementKind::Picture && placement.name.empty())
        where.fail("unnamed " + std::string(kind->reader));

    if (placement.kind == PlacementKind::Clip) {
        // The name is only stored: the symbol may stand later in the file, so it cannot be looked
        // up yet.
        placement.symbol = std::string(readString(fields.required(PlacementField::Symbol, where), "symbol", where));
        if (placement.symbol.empty())
            where.fail("symbol: empty name");
    } else if (fields.has(PlacementField::Symbol)) {
        where.fail("symbol: only a clip has one");
    }

    readSpan(fields.required(PlacementField::Frames, where), frameCount, format, placement, where);
    placement.rect = readRect(fields.required(PlacementField::Rect, where), "rect", where);
    if (const auto to = fields[PlacementField::To])
        placement.to = readRect(*to, "to", where);
    if (const auto alpha = fields[PlacementField::Alpha]) {
        // A bare 0.5 becomes from 0.5 to 0.5, an opacity that holds over the span. Before format 3
        // a bare number goes to readNumbers, which is asked for a pair.
        const bool steady = format >= kCompactFormat && !alpha->is_array();
        const auto n =
            steady ? std::array<double, 2>{readNumber(*alpha, "alpha", where), readNumber(*alpha, "alpha", where)}
                   : readNumbers<2>(*alpha, "alpha", "[from, to]", where);
        if (std::any_of(n.begin(), n.end(), [](double a) { return a < 0 || a > 1; }))
            where.fail("alpha " + (steady ? shown(*alpha) : listed(*alpha)) + ": not in 0 to 1");
        placement.alphaFrom = n[0];
        placement.alphaTo = n[1];
    }
    if (const auto look = fields[PlacementField::Look])
        placement.look = readLook(*look, format, where);

    for (const PlacementField field : {PlacementField::Multiline, PlacementField::Text}) {
        if (fields.has(field) && placement.kind != PlacementKind::TextField)
            where.fail(std::string(kPlacementFields[static_cast<std::size_t>(field)]) + ": only a text field has one");
    }
    if (const auto multiline = fields[PlacementField::Multiline])
        placement.multiline = readBool(*multiline, "multiline", where);
    if (const auto text = fields[PlacementField::Text])
        placement.text = readText(*text, "text", where);
    return placement;
}

enum class SymbolField { Frames, Placements };
constexpr std::array<std::string_view, 2> kSymbolFields = {"frames", "placements"};

// The placements of an array of the document.
class ArrayPlacements : public PlacementSource {
public:
    explicit ArrayPlacements(json::array items) : items_(items), next_(items.begin()) {}
    std::size_t size() const override { return items_.size(); }
    // Does not look for the end: at most size() calls are allowed, which readSymbol keeps to by
    // counting.
    element next() override { return *next_++; }

private:
    json::array items_;
    json::array::iterator next_;
};

// The symbols of an object of the document, each with the placements it holds itself.
class ObjectSymbols : public SymbolSource {
public:
    explicit ObjectSymbols(json::object symbols) : next_(symbols.begin()), end_(symbols.end()) {}
    bool next(std::string_view& name, element& symbol, PlacementSource*& placements) override
    {
        if (next_ == end_)
            return false;
        const simdjson::dom::key_value_pair item = *next_;
        ++next_;
        name = item.key;
        symbol = item.value;
        placements = nullptr;
        return true;
    }

private:
    json::object::iterator next_, end_;
};

// `given`: the placements, where they are not the symbol's own.
Symbol readSymbol(std::string_view name, element value, PlacementSource* given, std::int64_t format,
                  std::int64_t& covered, const Where& top)
{
    Symbol symbol;
    // Copied, because a source may use the storage behind `name` again for its next symbol.
    symbol.name = std::string(name);
    if (name.empty())
        top.fail("symbols: a symbol with an empty name");
    const Where where = top.symbol(symbol.name);
    if (!value.is_object())
        where.fail("expected an object, got " + shown(value));
    const Fields<SymbolField, 2> fields(objectOf(value), kSymbolFields, where);
    fields.refuseUnknown(where);

    symbol.frameCount = readInt(fields.required(SymbolField::Frames, where), "frames", 1, kMaxFrames, where);
    // Required even when `given` holds the placements: SymbolPieces leaves an empty array in their
    // place, so a symbol without the field is refused either way.
    const element placements = fields.required(SymbolField::Placements, where);
    if (!placements.is_array())
        where.fail("placements: expected an array, got " + shown(placements));

    ArrayPlacements own(arrayOf(placements));
    PlacementSource& items = given ? *given : own;
    // Adds to the count of all symbols so far. A symbol of 10 frames with placements over [1, 10]
    // and [3, 5] adds 10 + 10 + 3 = 23.
    covered += symbol.frameCount;
    const std::size_t count = items.size();
    symbol.placements.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        symbol.placements.push_back(readPlacement(items.next(), i, symbol.frameCount, format, where));
        const Placement& placement = symbol.placements.back();
        covered += placement.lastFrame - placement.firstFrame + 1;
        // Tested after each placement, so that reading stops soon after the limit and not at the
        // end of a long symbol.
        if (covered > kMaxCoveredFrames)
            top.fail("too large: symbols and placements cover more than " + std::to_string(kMaxCoveredFrames) +
                     " frames in all");
    }
    return symbol;
}

enum class TopField { Format, TicksPerSecond, Canvas, Symbols };
constexpr std::array<std::string_view, 4> kTopFields = {"format", "ticksPerSecond", "canvas", "symbols"};

// `outlined`: the symbols, where they are not the document's own.
Artwork readArtworkWith(element document, SymbolSource* outlined, const Where& top)
{
    if (!document.is_object())
        top.fail("expected an object at the top, got " + shown(document));
    const Fields<TopField, 4> fields(objectOf(document), kTopFields, top);
    fields.refuseUnknown(top);

    const element formatValue = fields.required(TopField::Format, top);
    // The tests run from left to right, so wholeNumber is asked only about a value known to be
    // whole.
    if (!isWholeNumber(formatValue) || wholeNumber(formatValue) < kOldestFormat ||
        wholeNumber(formatValue) > kNewestFormat)
        top.fail("format " + shown(formatValue) + ": this player reads formats " + std::to_string(kOldestFormat) +
                 " to " + std::to_string(kNewestFormat));
    const std::int64_t format = wholeNumber(formatValue);

    Artwork artwork;
    artwork.ticksPerSecond =
        readInt(fields.required(TopField::TicksPerSecond, top), "ticksPerSecond", 1, kMaxTicksPerSecond, top);
    const element canvasValue = fields.required(TopField::Canvas, top);
    const auto canvas = readNumbers<2>(canvasValue, "canvas", "[width, height]", top);
    // The smaller side is held to the lower limit and the larger to the upper, which bounds both;
    // 1 and 8192 themselves pass.
    if (std::min(canvas[0], canvas[1]) < kLeastCanvasSide || std::max(canvas[0], canvas[1]) > kMaxCanvasSide)
        top.fail("canvas " + listed(canvasValue) + ": width and height must be from " +
                 std::to_string(static_cast<int>(kLeastCanvasSide)) + " to " +
                 std::to_string(static_cast<int>(kMaxCanvasSide)) + " pixels");
    // Multiplied, not divided, and equality passes: 800 by 100 is accepted, 801 by 100 is refused,
    // whichever side is the longer.
    if (std::max(canvas[0], canvas[1]) > kMaxCanvasAspect * std::min(canvas[0], canvas[1]))
        top.fail("canvas " + listed(canvasValue) + ": one side is more than " +
                 std::to_string(static_cast<int>(kMaxCanvasAspect)) + " times the other");
    artwork.canvasWidth = canvas[0];
    artwork.canvasHeight = canvas[1];

    // Read from the document even when `outlined` is given: readArtworkInPieces leaves {} in the
    // symbols' place, so `own` is then empty and goes unused.
    const element symbols = fields.required(TopField::Symbols, top);
    if (!symbols.is_object())
        top.fail("symbols: expected an object, got " + shown(symbols));
    ObjectSymbols own(objectOf(symbols));
    SymbolSource& source = outlined ? *outlined : own;
    std::int64_t covered = 0;
    std::string_view name;
    element value;
    PlacementSource* placements = nullptr;
    // What next() hands out may last only until the next call, so readSymbol has to copy all it
    // keeps.
    while (source.next(name, value, placements)) {
        Symbol symbol = readSymbol(name, value, placements, format, covered, top);
        // The key needs a copy of its own, as the symbol is moved into the map along with its
        // name.
        std::string key = symbol.name;
        // emplace adds nothing for a key that is there already and says so. The message uses
        // `name`, since key and symbol may have been moved from.
        if (!artwork.symbols.emplace(std::move(key), std::move(symbol)).second)
            top.fail("symbol " + quote(name) + " defined twice");
    }

    // Left until all symbols are read, so a bad value anywhere is told before a name used twice.
    for (const auto& [symbolName, symbol] : artwork.symbols)
        checkNamesUnique(symbol, top.symbol(symbolName));
    checkNesting(artwork, top);
    // Built last, once the covered frames have bounded its size and the checks above have passed.
    for (auto& [symbolName, symbol] : artwork.symbols)
        symbol.index();
    return artwork;
}

}  // namespace

Artwork readArtwork(element document, const Where& top) { return readArtworkWith(document, nullptr, top); }

// The symbols come from `symbols`; the document must still have the field as an object, but what
// it holds is not read.
Artwork readArtwork(element document, SymbolSource& symbols, const Where& top)
{
    return readArtworkWith(document, &symbols, top);
}

}  // namespace artwork
