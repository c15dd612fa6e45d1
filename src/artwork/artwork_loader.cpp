#include "artwork/artwork_loader.h"

#include "artwork/artwork_file.h"
#include "artwork/json_document.h"
#include "artwork/json_extent.h"
#include "common/printable.h"
#include "common/utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <map>
#include <new>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace artwork {

namespace {

using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::element_type;
using simdjson::dom::object;

constexpr std::int64_t kOldestFormat = 1;
constexpr std::int64_t kNewestFormat = 2;
constexpr std::int64_t kDrawingFormat = 2;  // brings polygons, lines, radii and gradients

// Limits that keep a mistaken or hostile file from exhausting the player's memory or stack:
// frames of one symbol; frames of all symbols plus the frames each placement covers (the size of
// the frame index); levels of clips within clips; objects one symbol shows at once, nested ones
// included.
constexpr std::int64_t kMaxFrames = 100'000;
// The text's shape: arrays and objects open at once (the format needs 8) and values in all (a
// parsed document costs up to 16 bytes each). A text that could hold more values is measured
// before a document is built of it; one that only nests deeper costs no more than a good text
// of its size.
constexpr std::size_t kMaxJsonDepth = 16;
constexpr std::size_t kMaxJsonValues = 1'000'000;
constexpr std::int64_t kMaxCoveredFrames = 10'000'000;
constexpr int kMaxNesting = 64;
constexpr std::int64_t kMaxShownObjects = 100'000;
constexpr double kMaxCoordinate = 1'000'000;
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

// At most `limit` bytes of a message's quote, with "..." where it was cut; never cuts a UTF-8
// sequence in two.
std::string cut(std::string text, std::size_t limit)
{
    if (text.size() <= limit)
        return text;
    return text.substr(0, common::utf8::characterStart(text, limit)) + "...";
}

// Text as a JSON string literal, as a message quotes it: the parser has checked that the file's
// text is UTF-8, so only quotes, backslashes and control characters are escaped.
std::string jsonQuoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

// A name from the file as a message quotes it.
std::string quote(std::string_view text) { return cut(jsonQuoted(text), common::kPrintableLength); }

// A number as JSON writes it, the shortest text that reads back the same; a whole one keeps
// its ".0" so that it shows as the file's kind of number.
std::string numberText(double value)
{
    char text[32] = "";
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value)
            break;
    }
    std::string out(text);
    if (out.find_first_of(".en") == std::string::npos)
        out += ".0";
    return out;
}

// A value as a message quotes it. Arrays and objects are only named: they may nest deeper than
// printing them safely allows.
std::string shown(element value)
{
    switch (value.type()) {
    case element_type::ARRAY:
        return "an array";
    case element_type::OBJECT:
        return "an object";
    case element_type::INT64:
        return std::to_string(value.get_int64().value_unsafe());
    case element_type::UINT64:
        return std::to_string(value.get_uint64().value_unsafe());
    case element_type::DOUBLE:
        return numberText(value.get_double().value_unsafe());
    case element_type::STRING:
        return cut(jsonQuoted(value.get_string().value_unsafe()), 40);
    case element_type::BOOL:
        return value.get_bool().value_unsafe() ? "true" : "false";
    case element_type::NULL_VALUE:
        break;
    }
    return "null";
}

// Where in the file a check looks: the origin, then e.g. `symbol "S", placement 3 ("q7_btn")`.
// A place is a chain of pieces that are put into words only when a check fails, so that reading
// a good file builds no message text. A piece points to the one it is in, and to the name it
// quotes: both must outlive it.
class Where {
public:
    explicit Where(const std::string& origin) : origin_(&origin) {}

    [[noreturn]] void fail(const std::string& what) const
    {
        const std::string at = place();
        throw ArtworkError(*origin_ + ": " + (at.empty() ? what : at + ": " + what));
    }
    Where in(std::string piece) const
    {
        Where inner = within();
        inner.text_ = std::move(piece);
        return inner;
    }
    Where symbol(const std::string& name) const
    {
        Where inner = within();
        inner.name_ = &name;
        return inner;
    }
    Where placement(std::size_t index, const std::string& name) const
    {
        Where inner = within();
        inner.isPlacement_ = true;
        inner.index_ = index;
        inner.name_ = name.empty() ? nullptr : &name;
        return inner;
    }

private:
    Where within() const
    {
        Where inner(*origin_);
        inner.outer_ = this;
        return inner;
    }
    std::string piece() const
    {
        if (isPlacement_)
            return "placement " + std::to_string(index_) + (name_ ? " (" + quote(*name_) + ")" : "");
        return name_ ? "symbol " + quote(*name_) : text_;
    }
    std::string place() const
    {
        const std::string outer = outer_ ? outer_->place() : "";
        const std::string own = piece();
        return outer.empty() ? own : own.empty() ? outer : outer + ", " + own;
    }

    const std::string* origin_;
    const Where* outer_ = nullptr;
    std::string text_;
    const std::string* name_ = nullptr;  // of a symbol or a placement
    bool isPlacement_ = false;
    std::size_t index_ = 0;
};

// An object's fields read in one pass, each that the format knows into its slot: `Field` is an
// enum of them in the order of `names`. The first unknown one is kept for the check that names
// it, where the reader comes to it.
template <typename Field, std::size_t Count>
class Fields {
public:
    Fields(object fields, const std::array<std::string_view, Count>& names, const Where& where) : names_(names)
    {
        for (const simdjson::dom::key_value_pair field : fields) {
            const auto known = std::find(names.begin(), names.end(), field.key);
            if (known == names.end()) {
                if (!unknown_)
                    unknown_ = field.key;
                continue;
            }
            const auto slot = static_cast<std::size_t>(known - names.begin());
            if (present_[slot])
                where.fail("field " + quote(field.key) + " given twice");
            present_[slot] = true;
            values_[slot] = field.value;
        }
    }

    void refuseUnknown(const Where& where) const
    {
        if (unknown_)
            where.fail("unknown field " + quote(*unknown_));
    }
    bool has(Field field) const { return present_[slot(field)]; }
    std::optional<element> operator[](Field field) const
    {
        return has(field) ? std::optional<element>(values_[slot(field)]) : std::nullopt;
    }
    element required(Field field, const Where& where) const
    {
        if (!has(field))
            where.fail("missing field \"" + std::string(names_[slot(field)]) + "\"");
        return values_[slot(field)];
    }

private:
    static std::size_t slot(Field field) { return static_cast<std::size_t>(field); }

    const std::array<std::string_view, Count>& names_;
    std::array<element, Count> values_{};
    std::array<bool, Count> present_{};
    std::optional<std::string_view> unknown_;
};

bool isWholeNumber(element value)
{
    return value.type() == element_type::INT64 || value.type() == element_type::UINT64;
}

bool isNumber(element value) { return isWholeNumber(value) || value.type() == element_type::DOUBLE; }

// A whole number as int64, numbers beyond its range pinned to its largest value.
std::int64_t wholeNumber(element value)
{
    if (value.type() == element_type::UINT64) {
        const std::uint64_t number = value.get_uint64().value_unsafe();
        constexpr auto kLargest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return number > kLargest ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(number);
    }
    return value.get_int64().value_unsafe();
}

// The object or array of a value already known to be one.
object objectOf(element value) { return value.get_object().value_unsafe(); }
array arrayOf(element value) { return value.get_array().value_unsafe(); }

// A field's name as a message gives it ("look fill", "look points[3]"), put into words only when
// a check fails.
class FieldName {
public:
    FieldName(const char* name) : name_(name) {}
    FieldName(std::string_view name, std::size_t index) : name_(name), index_(index) {}
    std::string words() const { return std::string(name_) + (index_ ? "[" + std::to_string(*index_) + "]" : ""); }

private:
    std::string_view name_;
    std::optional<std::size_t> index_;
};

int readInt(element value, const FieldName& field, std::int64_t low, std::int64_t high, const Where& where)
{
    if (!isWholeNumber(value))
        where.fail(field.words() + ": expected a whole number, got " + shown(value));
    const std::int64_t number = wholeNumber(value);
    if (number < low || number > high)
        where.fail(field.words() + " " + shown(value) + ": not in " + std::to_string(low) + " to " +
                   std::to_string(high));
    return static_cast<int>(number);
}

double readNumber(element value, const FieldName& field, const Where& where)
{
    if (!isNumber(value))
        where.fail(field.words() + ": expected a number, got " + shown(value));
    const double number = value.get_double().value_unsafe();
    if (!std::isfinite(number) || std::fabs(number) > kMaxCoordinate)
        where.fail(field.words() + " " + shown(value) + ": beyond " +
                   std::to_string(static_cast<std::int64_t>(kMaxCoordinate)) + " either way");
    return number;
}

// An array of exactly `Count` items, or the failure that names what it is instead.
template <std::size_t Count>
std::array<element, Count> readItems(element value, const FieldName& field, std::string_view shape, const Where& where)
{
    const bool isArray = value.is_array();
    const std::size_t size = isArray ? arrayOf(value).size() : 0;
    if (!isArray || size != Count)
        where.fail(field.words() + ": expected " + std::string(shape) + ", got " + shown(value) +
                   (isArray ? " of " + std::to_string(size) : ""));
    std::array<element, Count> items{};
    std::size_t i = 0;
    for (const element item : arrayOf(value))
        items[i++] = item;
    return items;
}

// An array of exactly `Count` numbers, checked one by one.
template <std::size_t Count>
std::array<double, Count> readNumbers(element value, const FieldName& field, std::string_view shape, const Where& where)
{
    const std::array<element, Count> items = readItems<Count>(value, field, shape, where);
    std::array<double, Count> numbers{};
    for (std::size_t i = 0; i < Count; ++i)
        numbers[i] = readNumber(items[i], field, where);
    return numbers;
}

// An array of numbers as the file wrote them.
std::string listed(element numbers)
{
    std::string text = "[";
    bool first = true;
    for (const element item : arrayOf(numbers)) {
        text += (first ? "" : ", ") + shown(item);
        first = false;
    }
    return text + "]";
}

Rect readRect(element value, const FieldName& field, const Where& where)
{
    const auto n = readNumbers<4>(value, field, "[x, y, w, h]", where);
    if (n[2] < 0)
        where.fail(field.words() + " " + listed(value) + ": negative width");
    if (n[3] < 0)
        where.fail(field.words() + " " + listed(value) + ": negative height");
    return {n[0], n[1], n[2], n[3]};
}

std::uint32_t readColour(element value, const FieldName& field, const Where& where)
{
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

std::string_view readString(element value, const FieldName& field, const Where& where)
{
    if (!value.is_string())
        where.fail(field.words() + ": expected a string, got " + shown(value));
    return value.get_string().value_unsafe();
}

// A text of the file that is drawn (a label, a field's first text), at most kMaxTextBytes.
std::string readText(element value, const FieldName& field, const Where& where)
{
    const std::string_view text = readString(value, field, where);
    if (text.size() > kMaxTextBytes)
        where.fail(field.words() + ": at most " + std::to_string(kMaxTextBytes) + " bytes, got " +
                   std::to_string(text.size()));
    return std::string(text);
}

bool readBool(element value, const FieldName& field, const Where& where)
{
    if (!value.is_bool())
        where.fail(field.words() + ": expected true or false, got " + shown(value));
    return value.get_bool().value_unsafe();
}

void readSpan(element value, int frameCount, Placement& placement, const Where& where)
{
    const std::array<element, 2> ends = readItems<2>(value, "frames", "[first, last]", where);
    for (const element item : ends) {
        if (!isWholeNumber(item))
            where.fail("frames: expected whole frame numbers, got " + shown(item));
    }
    const std::int64_t first = wholeNumber(ends[0]);
    const std::int64_t last = wholeNumber(ends[1]);
    const auto fail = [&](const std::string& what) {
        where.fail("frames [" + shown(ends[0]) + ", " + shown(ends[1]) + "]: " + what);
    };
    if (first < 1)
        fail("first frame before frame 1");
    if (last < first)
        fail("last frame before first");
    if (last > frameCount)
        fail("beyond the symbol's last frame " + std::to_string(frameCount));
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
        if (name == "right")
            gradient.direction = GradientDirection::Right;
        else if (name != "down")
            where.fail("look gradient direction " + quote(name) + ": not one of down, right");
    }
    return gradient;
}

enum class LookField { Shape, Fill, Ink, Label, FontSize, Points, Width, Radius, Gradient };
constexpr std::array<std::string_view, 9> kLookFields = {"shape",  "fill",  "ink",    "label",   "fontSize",
                                                         "points", "width", "radius", "gradient"};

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
        shapeName = shape->get_string().value_unsafe();
    }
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

enum class PlacementField { Name, Kind, Symbol, Frames, Rect, To, Alpha, Look, Multiline, Text };
constexpr std::array<std::string_view, 10> kPlacementFields = {"name", "kind",  "symbol", "frames",    "rect",
                                                               "to",   "alpha", "look",   "multiline", "text"};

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

    const std::string_view kindText = readString(fields.required(PlacementField::Kind, where), "kind", where);
    const auto* kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                    [&](const KindName& known) { return known.file == kindText; });
    if (kind == std::end(kKinds))
        where.fail("kind " + quote(kindText) + ": not one of button, textField, clip, picture");
    placement.kind = kind->kind;
    if (placement.kind != PlacementKind::Picture && placement.name.empty())
        where.fail("unnamed " + std::string(kind->reader));

    if (placement.kind == PlacementKind::Clip) {
        placement.symbol = std::string(readString(fields.required(PlacementField::Symbol, where), "symbol", where));
        if (placement.symbol.empty())
            where.fail("symbol: empty name");
    } else if (fields.has(PlacementField::Symbol)) {
        where.fail("symbol: only a clip has one");
    }

    readSpan(fields.required(PlacementField::Frames, where), frameCount, placement, where);
    placement.rect = readRect(fields.required(PlacementField::Rect, where), "rect", where);
    if (const auto to = fields[PlacementField::To])
        placement.to = readRect(*to, "to", where);
    if (const auto alpha = fields[PlacementField::Alpha]) {
        const auto n = readNumbers<2>(*alpha, "alpha", "[from, to]", where);
        if (std::any_of(n.begin(), n.end(), [](double a) { return a < 0 || a > 1; }))
            where.fail("alpha " + listed(*alpha) + ": not in 0 to 1");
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

Symbol readSymbol(std::string_view name, element value, std::int64_t format, std::int64_t& covered, const Where& top)
{
    Symbol symbol;
    symbol.name = std::string(name);
    if (name.empty())
        top.fail("symbols: a symbol with an empty name");
    const Where where = top.symbol(symbol.name);
    if (!value.is_object())
        where.fail("expected an object, got " + shown(value));
    const Fields<SymbolField, 2> fields(objectOf(value), kSymbolFields, where);
    fields.refuseUnknown(where);

    symbol.frameCount = readInt(fields.required(SymbolField::Frames, where), "frames", 1, kMaxFrames, where);
    const element placements = fields.required(SymbolField::Placements, where);
    if (!placements.is_array())
        where.fail("placements: expected an array, got " + shown(placements));

    covered += symbol.frameCount;
    symbol.placements.reserve(arrayOf(placements).size());
    for (const element item : arrayOf(placements)) {
        symbol.placements.push_back(readPlacement(item, symbol.placements.size(), symbol.frameCount, format, where));
        const Placement& placement = symbol.placements.back();
        covered += placement.lastFrame - placement.firstFrame + 1;
        if (covered > kMaxCoveredFrames)
            top.fail("too large: symbols and placements cover more than " + std::to_string(kMaxCoveredFrames) +
                     " frames in all");
    }
    return symbol;
}

// Two placements of one name on one frame would be two objects that the logic cannot tell apart.
void checkNamesUnique(const Symbol& symbol, const Where& where)
{
    std::vector<std::tuple<std::string_view, int, std::size_t>> named;  // name, first frame, index
    for (std::size_t i = 0; i < symbol.placements.size(); ++i) {
        if (!symbol.placements[i].name.empty())
            named.emplace_back(symbol.placements[i].name, symbol.placements[i].firstFrame, i);
    }
    std::sort(named.begin(), named.end());
    std::size_t reaching = 0;  // of the earlier placements of this name, the one that ends last
    for (std::size_t k = 0; k < named.size(); ++k) {
        const auto [name, first, index] = named[k];
        if (k == 0 || std::get<0>(named[k - 1]) != name) {
            reaching = index;
            continue;
        }
        if (first <= symbol.placements[reaching].lastFrame)
            where.in("frame " + std::to_string(first))
                .fail("two placements named " + quote(std::string(name)) + " (placements " + std::to_string(reaching) +
                      " and " + std::to_string(index) + ")");
        if (symbol.placements[index].lastFrame > symbol.placements[reaching].lastFrame)
            reaching = index;
    }
}

// Follows the clips from symbol to symbol. A symbol that contains itself would be built without
// end; very deep nesting or a huge number of nested objects would exhaust the player, so both
// are bounded.
class NestingCheck {
public:
    NestingCheck(const Artwork& artwork, const Where& top) : top_(top)
    {
        for (const auto& [name, symbol] : artwork.symbols) {
            indexOf_.emplace(name, symbols_.size());
            symbols_.push_back(&symbol);
        }
        for (const Symbol* symbol : symbols_)
            clipsOf_.push_back(clips(*symbol));
    }

    void run()
    {
        const std::size_t count = symbols_.size();
        state_.assign(count, State::New);
        depth_.assign(count, 0);
        shown_.assign(count, 0);
        for (std::size_t root = 0; root < count; ++root) {
            if (state_[root] == State::New)
                visit(root);
        }
    }

private:
    enum class State { New, Open, Done };
    struct Clip {
        std::size_t placement;
        std::size_t symbol;
    };
    struct Step {
        std::size_t symbol;
        std::size_t nextClip;
    };

    Where symbolWhere(std::size_t symbol) const { return top_.symbol(symbols_[symbol]->name); }

    std::vector<Clip> clips(const Symbol& symbol) const
    {
        std::vector<Clip> found;
        for (std::size_t i = 0; i < symbol.placements.size(); ++i) {
            const Placement& placement = symbol.placements[i];
            if (placement.kind != PlacementKind::Clip)
                continue;
            const auto target = indexOf_.find(placement.symbol);
            if (target == indexOf_.end())
                top_.symbol(symbol.name)
                    .placement(i, placement.name)
                    .fail("clip of unknown symbol " + quote(placement.symbol));
            found.push_back({i, target->second});
        }
        return found;
    }

    // Depth first without recursion, so that a long chain of symbols cannot exhaust the stack.
    void visit(std::size_t root)
    {
        std::vector<Step> path{{root, 0}};
        state_[root] = State::Open;
        while (!path.empty()) {
            const std::size_t symbol = path.back().symbol;
            if (path.back().nextClip == clipsOf_[symbol].size()) {
                finish(symbol);
                path.pop_back();
                continue;
            }
            const Clip clip = clipsOf_[symbol][path.back().nextClip++];
            if (state_[clip.symbol] == State::Open)
                failCycle(path, clip);
            if (state_[clip.symbol] == State::New) {
                state_[clip.symbol] = State::Open;
                path.push_back({clip.symbol, 0});
            }
        }
    }

    [[noreturn]] void failCycle(const std::vector<Step>& path, const Clip& clip) const
    {
        auto start =
            std::find_if(path.begin(), path.end(), [&](const Step& step) { return step.symbol == clip.symbol; });
        std::string loop;
        for (auto step = start; step != path.end(); ++step)
            loop += quote(symbols_[step->symbol]->name) + " -> ";
        loop += quote(symbols_[clip.symbol]->name);
        const Symbol& container = *symbols_[path.back().symbol];
        symbolWhere(path.back().symbol)
            .placement(clip.placement, container.placements[clip.placement].name)
            .fail("clip of " + quote(symbols_[clip.symbol]->name) + " makes a symbol contain itself: " + loop);
    }

    void finish(std::size_t index)
    {
        const Symbol& symbol = *symbols_[index];
        int depth = 1;
        for (const Clip& clip : clipsOf_[index])
            depth = std::max(depth, depth_[clip.symbol] + 1);
        if (depth > kMaxNesting)
            symbolWhere(index).fail("clips nest more than " + std::to_string(kMaxNesting) + " levels deep");

        // Objects on each frame, a nested clip counting with everything it can show.
        std::vector<std::int64_t> change(static_cast<std::size_t>(symbol.frameCount) + 1, 0);
        std::size_t nextClip = 0;
        for (std::size_t i = 0; i < symbol.placements.size(); ++i) {
            const Placement& placement = symbol.placements[i];
            std::int64_t weight = 1;
            if (nextClip < clipsOf_[index].size() && clipsOf_[index][nextClip].placement == i)
                weight += shown_[clipsOf_[index][nextClip++].symbol];
            change[static_cast<std::size_t>(placement.firstFrame - 1)] += weight;
            change[static_cast<std::size_t>(placement.lastFrame)] -= weight;
        }
        std::int64_t onFrame = 0;
        std::int64_t most = 0;
        for (std::int64_t delta : change) {
            onFrame += delta;
            most = std::max(most, onFrame);
        }
        if (most > kMaxShownObjects)
            symbolWhere(index).fail("shows more than " + std::to_string(kMaxShownObjects) +
                                    " objects at once, nested clips included");
        depth_[index] = depth;
        shown_[index] = most;
        state_[index] = State::Done;
    }

    const Where& top_;
    std::vector<const Symbol*> symbols_;
    std::map<std::string, std::size_t> indexOf_;
    std::vector<std::vector<Clip>> clipsOf_;
    std::vector<State> state_;
    std::vector<int> depth_;
    std::vector<std::int64_t> shown_;  // each at most kMaxShownObjects, so sums cannot overflow
};

enum class TopField { Format, TicksPerSecond, Canvas, Symbols };
constexpr std::array<std::string_view, 4> kTopFields = {"format", "ticksPerSecond", "canvas", "symbols"};

// Reads the model out of the document. It reads every value of a document that it accepts, so
// that a document it accepts has no object that gives a key twice and nests no deeper than the
// format does.
Artwork readArtwork(element document, const Where& top)
{
    if (!document.is_object())
        top.fail("expected an object at the top, got " + shown(document));
    const Fields<TopField, 4> fields(objectOf(document), kTopFields, top);
    fields.refuseUnknown(top);

    const element formatValue = fields.required(TopField::Format, top);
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
    if (std::min(canvas[0], canvas[1]) < kLeastCanvasSide || std::max(canvas[0], canvas[1]) > kMaxCanvasSide)
        top.fail("canvas " + listed(canvasValue) + ": width and height must be from " +
                 std::to_string(static_cast<int>(kLeastCanvasSide)) + " to " +
                 std::to_string(static_cast<int>(kMaxCanvasSide)) + " pixels");
    if (std::max(canvas[0], canvas[1]) > kMaxCanvasAspect * std::min(canvas[0], canvas[1]))
        top.fail("canvas " + listed(canvasValue) + ": one side is more than " +
                 std::to_string(static_cast<int>(kMaxCanvasAspect)) + " times the other");
    artwork.canvasWidth = canvas[0];
    artwork.canvasHeight = canvas[1];

    const element symbols = fields.required(TopField::Symbols, top);
    if (!symbols.is_object())
        top.fail("symbols: expected an object, got " + shown(symbols));
    std::int64_t covered = 0;
    for (const simdjson::dom::key_value_pair item : objectOf(symbols)) {
        Symbol symbol = readSymbol(item.key, item.value, format, covered, top);
        std::string name = symbol.name;
        if (!artwork.symbols.emplace(std::move(name), std::move(symbol)).second)
            top.fail("symbol " + quote(item.key) + " defined twice");
    }

    for (const auto& [name, symbol] : artwork.symbols)
        checkNamesUnique(symbol, top.symbol(name));
    NestingCheck(artwork, top).run();
    for (auto& [name, symbol] : artwork.symbols)
        symbol.index();
    return artwork;
}

// The words of the other messages for where a path leads: the symbol and placement it lies in,
// then the fields below them ("look points[2][0]").
[[noreturn]] void failAtPath(const JsonPath& path, const std::string& what, const Where& top)
{
    const auto keyAt = [&](std::size_t i) -> const std::string* {
        return i < path.size() ? std::get_if<std::string>(&path[i]) : nullptr;
    };
    const auto fieldsFrom = [&](std::size_t from) {
        std::string words;
        for (std::size_t i = from; i < path.size(); ++i) {
            if (const auto* key = std::get_if<std::string>(&path[i]))
                words += (words.empty() ? "" : " ") + common::printable(*key);
            else
                words += "[" + std::to_string(std::get<std::size_t>(path[i])) + "]";
        }
        return words.empty() ? what : cut(words, common::kPrintableLength) + ": " + what;
    };
    if (!(keyAt(0) && *keyAt(0) == "symbols" && keyAt(1)))
        top.fail(fieldsFrom(0));
    const Where symbol = top.symbol(*keyAt(1));
    const auto* index = path.size() >= 4 ? std::get_if<std::size_t>(&path[3]) : nullptr;
    if (!(keyAt(2) && *keyAt(2) == "placements" && index))
        symbol.fail(fieldsFrom(2));
    symbol.placement(*index, "").fail(fieldsFrom(4));
}

// What the parser said of text it could not read, at the field where it stopped; a number it
// refused (an integer beyond 64 bits) is quoted.
[[noreturn]] void failNotJson(const JsonSyntaxError& error, const Where& top)
{
    const std::string said =
        error.token().empty() ? error.what() : std::string(error.what()) + " " + cut(error.token(), 40);
    failAtPath(error.path(), "not valid JSON: " + said, top);
}

// Names the object that gave a key twice as the other messages name places. The places that
// the format defines get their own words; any other is given as a JSON pointer.
[[noreturn]] void failRepeatedKey(const RepeatedKey& repeated, const Where& top)
{
    const JsonPath& path = repeated.objectPath;
    const auto keyAt = [&](std::size_t i) -> const std::string* {
        return i < path.size() ? std::get_if<std::string>(&path[i]) : nullptr;
    };
    const std::string field = "field " + quote(repeated.key) + " given twice";
    const bool inSymbols = keyAt(0) && *keyAt(0) == "symbols";
    if (path.empty())
        top.fail(field);
    if (inSymbols && path.size() == 1)
        top.fail("symbol " + quote(repeated.key) + " defined twice");
    if (inSymbols && keyAt(1)) {
        const Where symbol = top.symbol(*keyAt(1));
        if (path.size() == 2)
            symbol.fail(field);
        const auto* index = path.size() >= 4 ? std::get_if<std::size_t>(&path[3]) : nullptr;
        if (keyAt(2) && *keyAt(2) == "placements" && index) {
            const Where placement = symbol.placement(*index, "");
            if (path.size() == 4)
                placement.fail(field);
            if (path.size() == 5 && keyAt(4) && *keyAt(4) == "look")
                placement.in("look").fail(field);
        }
    }
    std::string pointer;
    for (const auto& step : path)
        pointer += "/" + (std::holds_alternative<std::size_t>(step) ? std::to_string(std::get<std::size_t>(step))
                                                                    : common::printable(std::get<std::string>(step)));
    top.in(pointer).fail(field);
}

// The text's shape beyond the limits, which every other fault of it yields to.
void refuseBeyondLimits(const JsonExtent& extent, const Where& top)
{
    if (extent.depth > kMaxJsonDepth)
        top.fail("too large: arrays and objects nest more than " + std::to_string(kMaxJsonDepth) + " levels deep");
    if (extent.values > kMaxJsonValues)
        top.fail("too large: more than " + std::to_string(kMaxJsonValues) + " values");
}

// Parses the text and reads the artwork out of it. `release`, when given, is the text itself,
// freed as soon as it is parsed.
//
// A fault is told in this order: the text's shape beyond the limits, then text that is not JSON,
// then a key given twice, then what the reader finds. A text that could hold too many values is
// measured before a document is built of it; the rest is looked for only once the parser or the
// reader has failed, as a document the reader accepts has none of it.
Artwork parse(const std::string& text, std::string* release, const std::string& origin)
{
    const Where top(origin);
    const auto measured = [&] { return measureJson(text, kMaxJsonDepth, kMaxJsonValues); };
    if (mostJsonValues(text) > kMaxJsonValues)
        refuseBeyondLimits(measured(), top);
    try {
        simdjson::dom::parser parser;
        element document;
        try {
            document = parseJson(parser, text, text.capacity() - text.size() >= kJsonPadding);
        } catch (const JsonSyntaxError& error) {
            refuseBeyondLimits(measured(), top);
            failNotJson(error, top);
        } catch (const std::bad_alloc&) {
            refuseBeyondLimits(measured(), top);
            throw;
        }
        if (release)
            std::string().swap(*release);
        try {
            return readArtwork(document, top);
        } catch (const ArtworkError&) {
            // The text's values were bounded above: its depth is what is left to find.
            JsonShape shape = shapeOf(document);
            refuseBeyondLimits({shape.depth, 0}, top);
            if (shape.repeated)
                failRepeatedKey(*shape.repeated, top);
            throw;
        }
    } catch (const std::bad_alloc&) {
        top.fail("too large to load");
    }
}

}  // namespace

Artwork parseArtwork(const std::string& text, const std::string& origin) { return parse(text, nullptr, origin); }

Artwork parseArtwork(std::string&& text, const std::string& origin) { return parse(text, &text, origin); }

Artwork loadArtworkFile(const std::string& path) { return parseArtwork(readArtworkFile(path), path); }

}  // namespace artwork
