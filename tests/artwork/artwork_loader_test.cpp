/*
 * Pins down what the artwork loader accepts and what it says when it refuses. Small builders wrap
 * a fragment of JSON in an otherwise valid text, so that a test meets the fault it is about.
 * Refusals are checked by the wording of ArtworkError: a table of cases feeds one parameterised
 * test, and separate tests cover broken JSON, oversized texts and files on disk. Valid texts are
 * parsed and their placements, tweens, looks and frame index compared with figures worked out by
 * hand. The tests share nothing but constants and helper functions, so none depends on another
 * having run.
 */
#include "artwork/artwork_loader.h"
#include "support/own_temp_path.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

namespace artwork {

// Readable failures for the look's parts.
void PrintTo(const Point& p, std::ostream* out) { *out << "[" << p.u << ", " << p.v << "]"; }
// GoogleTest finds PrintTo through the namespace of its argument, so both overloads must stay in
// namespace artwork. std::hex sticks to a stream once written; without the std::dec after the
// colour, later numbers in the same failure message would come out in hexadecimal. The colour is
// not padded: 0xa0b0c0 prints as #a0b0c0, but 0x000000 as #0.
void PrintTo(const Gradient& g, std::ostream* out)
{
    *out << "{to #" << std::hex << g.to << std::dec
         << (g.direction == GradientDirection::Right ? ", right}" : ", down}");
}

}  // namespace artwork

namespace {

using artwork::ArtworkError;
using artwork::parseArtwork;

// Given to parseArtwork as the name of the source, which then starts its messages. The expected
// messages below spell the name out, so a change here has to be made in them too.
const std::string kOrigin = "broken.json";

// `symbols` is the raw JSON value of the last field, braces included, and goes in unchecked, so it
// may be broken. Ticks and canvas are valid here; what can fail is the symbols or the format
// number. file("{}", 4) gives a text whose one fault is its format.
std::string file(const std::string& symbols, int format = 1)
{
    return R"({"format": )" + std::to_string(format) + R"(, "ticksPerSecond": 24, "canvas": [720, 1280], "symbols": )" +
           symbols + "}";
}

// A picture on frame 1 of symbol "S" with the given look, in a file of the given format.
std::string pictureLook(const std::string& look, int format = 2)
{
    // The placement has no name, so messages about it say just "placement 0", which kInLook relies
    // on. `look` is the whole JSON value with its braces. Format 2 is the default because
    // polygons, lines, radii and gradients are refused in format 1; the cases that check this
    // refusal pass 1.
    return file(
        R"({"S": {"frames": 1, "placements": [{"kind": "picture", "frames": [1, 1], "rect": [0, 0, 96, 96], "look": )" +
            look + "}]}}",
        format);
}

// Starts the messages about a value inside the look of pictureLook's placement. Messages about a
// missing, unknown or repeated field have a comma in place of the colon ("placement 0, look
// gradient: missing field"), so those cases write out their text in full.
const std::string kInLook = "broken.json: symbol \"S\", placement 0: ";

// `count` points [u, v] of a ring, comma-separated.
std::string manyPoints(int count)
{
    // The coordinates cycle through values within 0 to 1, so the number of points is the only
    // thing the loader can object to: u alternates between 0 and 1, v runs through 0, 0.5 and 1.
    // The first four are [0, 0], [1, 0.5], [0, 1] and [1, 0], with v written to six decimals.
    std::string points;
    // The comma goes before each point but the first, as JSON allows none after the last.
    for (int i = 0; i < count; ++i)
        points += std::string(i ? ", " : "") + "[" + std::to_string(i % 2) + ", " + std::to_string(i % 3 / 2.0) + "]";
    return points;
}

// One symbol "S" of `frames` frames with the given placements.
std::string symbolS(const std::string& placements, int frames = 10)
{
    // `placements` is the inside of the array, without its brackets, so several placements can be
    // passed with commas between them. The text is in format 1. The default of 10 frames appears
    // in expected messages such as "beyond the symbol's last frame 10".
    return file(R"({"S": {"frames": )" + std::to_string(frames) + R"(, "placements": [)" + placements + "]}}");
}

// A button "b" on frames 1 to 2 with one field replaced or added.
std::string buttonWith(const std::string& fields)
{
    // `fields` follows a comma, so it must hold at least one field. It should not name name, kind,
    // frames or rect: these are already in the text, and a key given twice is refused with a
    // message of its own.
    return symbolS(R"({"name": "b", "kind": "button", "frames": [1, 2], "rect": [0, 0, 96, 96], )" + fields + "}");
}

// Symbols that contain each other in a chain S0 -> S1 -> ... of the given length.
std::string chain(int length)
{
    // Makes the symbols S0 to S(length - 1). With chain(70) and a limit of 64 levels, S69 back to
    // S6 are 64 symbols, so S5 is the first from the inner end to go past the limit, and the
    // message names it.
    std::string symbols = "{";
    for (int i = 0; i < length; ++i) {
        // The std::string in the middle is what makes this a concatenation: two plain literals
        // cannot be added. The parentheses keep the choice of comma from swallowing the rest of
        // the expression.
        symbols += (i ? ", " : "") + std::string("\"S") + std::to_string(i) + R"(": {"frames": 1, "placements": [)";
        // The last symbol stays empty. A clip in it would name a symbol that does not exist, and
        // the text would be refused for that instead of its depth.
        if (i + 1 < length)
            symbols += R"({"name": "c", "kind": "clip", "symbol": "S)" + std::to_string(i + 1) +
                       R"(", "frames": [1, 1], "rect": [0, 0, 1, 1]})";
        symbols += "]}";
    }
    return file(symbols + "}");
}

// Each level places `width` clips of the next: width^levels objects from a file of a few lines.
std::string fanOut(int levels, int width)
{
    // Makes levels + 1 symbols, L0 to L(levels), the last one empty. fanOut(4, 20) is five
    // symbols, yet L0 shows 20 + 400 + 8000 + 160000 objects, past the limit of 100000. L1 reaches
    // only 20 + 400 + 8000 = 8420, so L0 is the symbol the message names.
    std::string symbols = "{";
    for (int level = 0; level <= levels; ++level) {
        symbols +=
            (level ? ", " : "") + std::string("\"L") + std::to_string(level) + R"(": {"frames": 1, "placements": [)";
        // The test on `level` leaves the innermost symbol without clips. The clips of one symbol
        // share frame 1, so they are numbered c0, c1 and so on: two placements of one name on a
        // frame would be a different fault.
        for (int k = 0; level < levels && k < width; ++k)
            symbols += (k ? ", " : "") + std::string(R"({"name": "c)") + std::to_string(k) +
                       R"(", "kind": "clip", "symbol": "L)" + std::to_string(level + 1) +
                       R"(", "frames": [1, 1], "rect": [0, 0, 1, 1]})";
        symbols += "]}";
    }
    return file(symbols + "}");
}

// One text the loader must refuse. `what` serves twice, as the label in failure output and, with
// its punctuation replaced, as the test's name, so it has to differ between cases even after that
// replacement.
struct BrokenCase {
    const char* what;
    std::string text;
    std::string message;  // the whole message the loader must give
};

// GoogleTest prints a case through this operator when it reports the parameter. Without it the
// output would be a dump of the struct's bytes.
std::ostream& operator<<(std::ostream& out, const BrokenCase& c) { return out << c.what; }

class BrokenArtwork : public ::testing::TestWithParam<BrokenCase> {};

// Runs once for each entry of the table below. A case passes only if parseArtwork throws an
// ArtworkError whose text matches to the last character; an exception of another type is not
// caught here and fails the test through GoogleTest.
TEST_P(BrokenArtwork, StopsWithAMessageNamingTheFileThePlaceAndTheProblem)
{
    const BrokenCase& c = GetParam();
    try {
        parseArtwork(c.text, kOrigin);
        // Reached only when nothing was thrown. A text that loads must count as a failure, or a
        // check dropped from the loader would go unnoticed.
        FAIL() << "loaded without complaint; expected: " << c.message;
    } catch (const ArtworkError& error) {
        EXPECT_EQ(std::string(error.what()), c.message);
    }
}

// The loader reports one problem, so a case normally holds one fault. Where a case holds two, it
// settles which is reported: a misspelt ticksPerSecond is an unknown field, not a missing one; a
// canvas of 1000000 by 1e-300 fails on its size, not its proportions; a repeated key comes before
// the unknown kind "statue" earlier in the text. Messages about repeated keys give the placement
// by number even when it has a name. symbolS and buttonWith write format 1, so cases that need
// format 3 call file with 3.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenArtwork,
    ::testing::Values(
        // the file as a whole
        BrokenCase{"not an object", "[1, 2]", "broken.json: expected an object at the top, got an array"},
        BrokenCase{"no symbols", R"({"format": 1, "ticksPerSecond": 24, "canvas": [720, 1280]})",
                   "broken.json: missing field \"symbols\""},
        BrokenCase{"later format", file("{}", 4), "broken.json: format 4: this player reads formats 1 to 3"},
        BrokenCase{"format 0", file("{}", 0), "broken.json: format 0: this player reads formats 1 to 3"},
        BrokenCase{"no ticks", R"({"format": 1, "ticksPerSecond": 0, "canvas": [720, 1280], "symbols": {}})",
                   "broken.json: ticksPerSecond 0: not in 1 to 1000"},
        BrokenCase{"flat canvas", R"({"format": 1, "ticksPerSecond": 24, "canvas": [720, 0], "symbols": {}})",
                   "broken.json: canvas [720, 0]: width and height must be from 1 to 8192 pixels"},
        BrokenCase{"a canvas too large and too thin",
                   R"({"format": 1, "ticksPerSecond": 24, "canvas": [1000000, 1e-300], "symbols": {}})",
                   "broken.json: canvas [1000000, 1e-300]: width and height must be from 1 to 8192 pixels"},
        BrokenCase{"a canvas of a thin strip",
                   R"({"format": 1, "ticksPerSecond": 24, "canvas": [720, 8000], "symbols": {}})",
                   "broken.json: canvas [720, 8000]: one side is more than 8 times the other"},
        BrokenCase{"misspelt field", R"({"format": 1, "tickPerSecond": 24, "canvas": [720, 1280], "symbols": {}})",
                   "broken.json: unknown field \"tickPerSecond\""},
        // symbols
        BrokenCase{"no frames", file(R"({"S": {"frames": 0, "placements": []}})"),
                   "broken.json: symbol \"S\": frames 0: not in 1 to 100000"},
        // an integer beyond 64 bits, which the parser refuses: named with the field that holds it
        BrokenCase{"huge frame count", file(R"({"S": {"frames": 99999999999999999999, "placements": []}})"),
                   "broken.json: symbol \"S\": frames: not valid JSON: Problem while parsing a number "
                   "99999999999999999999"},
        BrokenCase{"frames as text", file(R"({"S": {"frames": "10", "placements": []}})"),
                   "broken.json: symbol \"S\": frames: expected a whole number, got \"10\""},
        BrokenCase{"no placements", file(R"({"Символ1_1": {"frames": 3}})"),
                   "broken.json: symbol \"Символ1_1\": missing field \"placements\""},
        BrokenCase{"symbol without a name", file(R"({"": {"frames": 1, "placements": []}})"),
                   "broken.json: symbols: a symbol with an empty name"},
        // placements
        BrokenCase{"placement not an object", symbolS("7"),
                   "broken.json: symbol \"S\", placement 0: expected an object, got 7"},
        BrokenCase{"unknown kind",
                   symbolS(R"({"name": "b", "kind": "slider", "frames": [1, 1], "rect": [0, 0, 96, 96]})"),
                   "broken.json: symbol \"S\", placement 0 (\"b\"): kind \"slider\": not one of button, textField, "
                   "clip, picture"},
        BrokenCase{"unnamed button", symbolS(R"({"kind": "button", "frames": [1, 1], "rect": [0, 0, 96, 96]})"),
                   "broken.json: symbol \"S\", placement 0: unnamed button"},
        BrokenCase{"unnamed text field",
                   symbolS(R"({"name": "", "kind": "textField", "frames": [1, 1], "rect": [0, 0, 96, 96]})"),
                   "broken.json: symbol \"S\", placement 0: unnamed text field"},
        BrokenCase{"unnamed clip",
                   symbolS(R"({"kind": "clip", "symbol": "S", "frames": [1, 1], "rect": [0, 0, 1, 1]})"),
                   "broken.json: symbol \"S\", placement 0: unnamed clip"},
        BrokenCase{"last frame before first", symbolS(R"({"kind": "picture", "frames": [1, 1], "rect": [0, 0, 1, 1]},
                                                         {"name": "q7_btn", "kind": "button", "frames": [5, 2], "rect": [0, 0, 96, 96]})"),
                   "broken.json: symbol \"S\", placement 1 (\"q7_btn\"): frames [5, 2]: last frame before first"},
        BrokenCase{"frame 0", symbolS(R"({"name": "b", "kind": "button", "frames": [0, 2], "rect": [0, 0, 96, 96]})"),
                   "broken.json: symbol \"S\", placement 0 (\"b\"): frames [0, 2]: first frame before frame 1"},
        BrokenCase{"beyond the last frame",
                   symbolS(R"({"name": "b", "kind": "button", "frames": [3, 11], "rect": [0, 0, 96, 96]})"),
                   "broken.json: symbol \"S\", placement 0 (\"b\"): frames [3, 11]: beyond the symbol's last frame 10"},
        BrokenCase{
            "huge frame number",
            symbolS(R"({"name": "b", "kind": "button", "frames": [1, 18446744073709551615], "rect": [0, 0, 96, 96]})"),
            "broken.json: symbol \"S\", placement 0 (\"b\"): frames [1, 18446744073709551615]: beyond the symbol's "
            "last frame 10"},
        BrokenCase{"one frame number",
                   symbolS(R"({"name": "b", "kind": "button", "frames": [1], "rect": [0, 0, 96, 96]})"),
                   "broken.json: symbol \"S\", placement 0 (\"b\"): frames: expected [first, last], got an array of 1"},
        // the short forms of format 3: not before it, and checked as the long ones are
        BrokenCase{"one frame as a number before format 3",
                   symbolS(R"({"name": "b", "kind": "button", "frames": 1, "rect": [0, 0, 96, 96]})"),
                   "broken.json: symbol \"S\", placement 0 (\"b\"): frames: expected [first, last], got 1"},
        BrokenCase{"no kind before format 3", symbolS(R"({"frames": [1, 1], "rect": [0, 0, 1, 1]})"),
                   "broken.json: symbol \"S\", placement 0: missing field \"kind\""},
        BrokenCase{"one steady alpha before format 3", buttonWith(R"("alpha": 0.5)"),
                   "broken.json: symbol \"S\", placement 0 (\"b\"): alpha: expected [from, to], got 0.5"},
        BrokenCase{"one frame beyond the symbol",
                   file(R"({"S": {"frames": 2, "placements": [{"frames": 3, "rect": [0, 0, 1, 1]}]}})", 3),
                   "broken.json: symbol \"S\", placement 0: frames 3: beyond the symbol's last frame 2"},
        BrokenCase{"one fractional frame",
                   file(R"({"S": {"frames": 2, "placements": [{"frames": 1.5, "rect": [0, 0, 1, 1]}]}})", 3),
                   "broken.json: symbol \"S\", placement 0: frames: expected whole frame numbers, got 1.5"},
        BrokenCase{"one steady alpha above 1",
                   file(R"({"S": {"frames": 2, "placements": [{"frames": 1, "rect": [0, 0, 1, 1], "alpha": 2}]}})", 3),
                   "broken.json: symbol \"S\", placement 0: alpha 2: not in 0 to 1"},
        BrokenCase{
            "unnamed button without its kind's short form",
            file(R"({"S": {"frames": 2, "placements": [{"kind": "button", "frames": 1, "rect": [0, 0, 1, 1]}]}})", 3),
            "broken.json: symbol \"S\", placement 0: unnamed button"},
        BrokenCase{"fractional frame",
                   symbolS(R"({"name": "b", "kind": "button", "frames": [1, 2.5], "rect": [0, 0, 96, 96]})"),
                   "broken.json: symbol \"S\", placement 0 (\"b\"): frames: expected whole frame numbers, got 2.5"},
        BrokenCase{"no rect", symbolS(R"({"name": "b", "kind": "button", "frames": [1, 2]})"),
                   "broken.json: symbol \"S\", placement 0 (\"b\"): missing field \"rect\""},
        BrokenCase{"negative width",
                   symbolS(R"({"name": "b", "kind": "button", "frames": [1, 2], "rect": [0, 0, -96, 96]})"),
                   "broken.json: symbol \"S\", placement 0 (\"b\"): rect [0, 0, -96, 96]: negative width"},
        BrokenCase{"negative height in a tween", buttonWith(R"("to": [0, 0, 96, -1])"),
                   "broken.json: symbol \"S\", placement 0 (\"b\"): to [0, 0, 96, -1]: negative height"},
        BrokenCase{"rect of text",
                   symbolS(R"({"name": "b", "kind": "button", "frames": [1, 2], "rect": [0, "0", 96, 96]})"),
                   "broken.json: symbol \"S\", placement 0 (\"b\"): rect: expected a number, got \"0\""},
        BrokenCase{"huge coordinate",
                   symbolS(R"({"name": "b", "kind": "button", "frames": [1, 2], "rect": [1e300, 0, 96, 96]})"),
                   "broken.json: symbol \"S\", placement 0 (\"b\"): rect 1e+300: beyond 1000000 either way"},
        BrokenCase{"alpha above 1", buttonWith(R"("alpha": [0, 1.5])"),
                   "broken.json: symbol \"S\", placement 0 (\"b\"): alpha [0, 1.5]: not in 0 to 1"},
        BrokenCase{"colour with a bad digit", buttonWith(R"("look": {"fill": "#12345g"})"),
                   "broken.json: symbol \"S\", placement 0 (\"b\"): look fill \"#12345g\": not a colour \"#rrggbb\""},
        BrokenCase{"colour by name", buttonWith(R"("look": {"ink": "white"})"),
                   "broken.json: symbol \"S\", placement 0 (\"b\"): look ink \"white\": not a colour \"#rrggbb\""},
        BrokenCase{"no font size", buttonWith(R"("look": {"fontSize": 0})"),
                   "broken.json: symbol \"S\", placement 0 (\"b\"): look fontSize 0: not in 1 to 1000"},
        BrokenCase{"unknown shape", buttonWith(R"("look": {"shape": "star"})"),
                   "broken.json: symbol \"S\", placement 0 (\"b\"): look shape \"star\": not one of rect, roundRect, "
                   "ellipse, none"},
        // the drawings of format 2
        BrokenCase{"polygon of two points", pictureLook(R"({"shape": "polygon", "points": [[0, 0], [1, 1]]})"),
                   kInLook + "look points: shape \"polygon\" needs at least 3, got 2"},
        BrokenCase{"line of one point", pictureLook(R"({"shape": "line", "width": 2, "points": [[0, 0]]})"),
                   kInLook + "look points: shape \"line\" needs at least 2, got 1"},
        BrokenCase{"a label longer than can be laid out",
                   pictureLook(R"({"label": ")" + std::string(4097, 'x') + R"("})"),
                   kInLook + "look label: at most 4096 bytes, got 4097"},
        BrokenCase{"polygon of too many points",
                   pictureLook(R"({"shape": "polygon", "points": [)" + manyPoints(1001) + "]}"),
                   kInLook + "look points: at most 1000 to a shape, got 1001"},
        BrokenCase{"polygon without points", pictureLook(R"({"shape": "polygon"})"),
                   kInLook + "look: shape \"polygon\" needs \"points\""},
        BrokenCase{"points as an object", pictureLook(R"({"shape": "polygon", "points": {"u": 0}})"),
                   kInLook + "look points: expected an array of [u, v], got an object"},
        BrokenCase{"point of three numbers",
                   pictureLook(R"({"shape": "polygon", "points": [[0, 0], [1, 0, 0], [1, 1]]})"),
                   kInLook + "look points[1]: expected [u, v], got an array of 3"},
        BrokenCase{"point of text", pictureLook(R"({"shape": "line", "width": 2, "points": [[0, 0], ["1", 1]]})"),
                   kInLook + "look points[1]: expected a number, got \"1\""},
        BrokenCase{"point outside the box",
                   pictureLook(R"({"shape": "polygon", "points": [[0, 0], [1, 0], [0.5, 1.25]]})"),
                   kInLook + "look points[2] [0.5, 1.25]: not in 0 to 1"},
        BrokenCase{"points on a rect", pictureLook(R"({"points": [[0, 0], [1, 0], [1, 1]]})"),
                   kInLook + "look points: only shapes \"polygon\" and \"line\" have them"},
        BrokenCase{"line without width", pictureLook(R"({"shape": "line", "points": [[0, 0], [1, 1]]})"),
                   kInLook + "look: shape \"line\" needs \"width\""},
        BrokenCase{"line of no width", pictureLook(R"({"shape": "line", "width": 0, "points": [[0, 0], [1, 1]]})"),
                   kInLook + "look width 0: not above 0"},
        BrokenCase{"width on an ellipse", pictureLook(R"({"shape": "ellipse", "width": 3})"),
                   kInLook + "look width: only shape \"line\" has one"},
        BrokenCase{"negative radius", pictureLook(R"({"shape": "roundRect", "radius": -2})"),
                   kInLook + "look radius -2: below 0"},
        BrokenCase{"radius of text", pictureLook(R"({"shape": "roundRect", "radius": "8"})"),
                   kInLook + "look radius: expected a number, got \"8\""},
        BrokenCase{"radius on a rect", pictureLook(R"({"radius": 8})"),
                   kInLook + "look radius: only shape \"roundRect\" has one"},
        BrokenCase{
            "gradient on a line",
            pictureLook(R"({"shape": "line", "width": 2, "points": [[0, 0], [1, 1]], "gradient": {"to": "#ffffff"}})"),
            kInLook + "look gradient: shape \"line\" has no area to fill"},
        BrokenCase{"gradient on no shape", pictureLook(R"({"shape": "none", "gradient": {"to": "#ffffff"}})"),
                   kInLook + "look gradient: shape \"none\" has no area to fill"},
        BrokenCase{"gradient as a colour", pictureLook(R"({"gradient": "#ffffff"})"),
                   kInLook + "look gradient: expected an object, got \"#ffffff\""},
        BrokenCase{"gradient to nowhere", pictureLook(R"({"gradient": {"direction": "down"}})"),
                   "broken.json: symbol \"S\", placement 0, look gradient: missing field \"to\""},
        BrokenCase{"gradient to a bad colour", pictureLook(R"({"gradient": {"to": "#fff"}})"),
                   kInLook + "look gradient to \"#fff\": not a colour \"#rrggbb\""},
        BrokenCase{"gradient upwards", pictureLook(R"({"gradient": {"to": "#ffffff", "direction": "up"}})"),
                   kInLook + "look gradient direction \"up\": not one of down, right"},
        BrokenCase{"misspelt gradient field", pictureLook(R"({"gradient": {"to": "#ffffff", "angle": 90}})"),
                   "broken.json: symbol \"S\", placement 0, look gradient: unknown field \"angle\""},
        BrokenCase{"polygon in format 1", pictureLook(R"({"shape": "polygon", "points": [[0, 0], [1, 0], [1, 1]]})", 1),
                   kInLook + "look shape \"polygon\": not one of rect, roundRect, ellipse, none"},
        BrokenCase{"radius in format 1", pictureLook(R"({"shape": "roundRect", "radius": 4})", 1),
                   kInLook + "look radius: needs format 2"},
        BrokenCase{"misspelt look field", buttonWith(R"("look": {"colour": "#000000"})"),
                   "broken.json: symbol \"S\", placement 0 (\"b\"), look: unknown field \"colour\""},
        BrokenCase{"misspelt placement field", buttonWith(R"("too": [0, 0, 1, 1])"),
                   "broken.json: symbol \"S\", placement 0 (\"b\"): unknown field \"too\""},
        BrokenCase{"one-line flag on a button", buttonWith(R"("multiline": false)"),
                   "broken.json: symbol \"S\", placement 0 (\"b\"): multiline: only a text field has one"},
        BrokenCase{"symbol on a button", buttonWith(R"("symbol": "S")"),
                   "broken.json: symbol \"S\", placement 0 (\"b\"): symbol: only a clip has one"},
        BrokenCase{"clip without a symbol",
                   symbolS(R"({"name": "c", "kind": "clip", "frames": [1, 1], "rect": [0, 0, 1, 1]})"),
                   "broken.json: symbol \"S\", placement 0 (\"c\"): missing field \"symbol\""},
        // across placements and symbols
        BrokenCase{
            "clip of an unknown symbol",
            symbolS(R"({"name": "vrag", "kind": "clip", "symbol": "Enemy", "frames": [1, 1], "rect": [0, 0, 1, 1]})"),
            "broken.json: symbol \"S\", placement 0 (\"vrag\"): clip of unknown symbol \"Enemy\""},
        BrokenCase{"symbol inside itself",
                   symbolS(R"({"name": "me", "kind": "clip", "symbol": "S", "frames": [1, 1], "rect": [0, 0, 1, 1]})"),
                   "broken.json: symbol \"S\", placement 0 (\"me\"): clip of \"S\" makes a symbol contain itself: "
                   "\"S\" -> \"S\""},
        BrokenCase{
            "symbols inside each other",
            file(
                R"({"A": {"frames": 1, "placements": [{"name": "b", "kind": "clip", "symbol": "B", "frames": [1, 1], "rect": [0, 0, 1, 1]}]},
                            "B": {"frames": 2, "placements": [{"kind": "picture", "frames": [1, 2], "rect": [0, 0, 1, 1]},
                                                              {"name": "a", "kind": "clip", "symbol": "A", "frames": [2, 2], "rect": [0, 0, 1, 1]}]}})"),
            "broken.json: symbol \"B\", placement 1 (\"a\"): clip of \"A\" makes a symbol contain itself: \"A\" -> "
            "\"B\" -> \"A\""},
        BrokenCase{"two of a name on one frame",
                   symbolS(R"({"name": "q7_btn", "kind": "button", "frames": [1, 4], "rect": [0, 0, 96, 96]},
                              {"name": "q8_btn", "kind": "button", "frames": [1, 9], "rect": [0, 0, 96, 96]},
                              {"name": "q7_btn", "kind": "picture", "frames": [4, 6], "rect": [0, 0, 96, 96]})"),
                   "broken.json: symbol \"S\", frame 4: two placements named \"q7_btn\" (placements 0 and 2)"},
        BrokenCase{"clips nested too deep", chain(70),
                   "broken.json: symbol \"S5\": clips nest more than 64 levels deep"},
        BrokenCase{"clips that multiply", fanOut(4, 20),
                   "broken.json: symbol \"L0\": shows more than 100000 objects at once, nested clips included"},
        // a key given twice, which would otherwise be settled silently by the last
        BrokenCase{"a field of the file twice",
                   R"({"format": 1, "ticksPerSecond": 24, "ticksPerSecond": 30, "canvas": [720, 1280], "symbols": {}})",
                   "broken.json: field \"ticksPerSecond\" given twice"},
        BrokenCase{
            "a symbol defined twice",
            file(
                R"({"S": {"frames": 1, "placements": []}, "T": {"frames": 1, "placements": []}, "S": {"frames": 2, "placements": []}})"),
            "broken.json: symbol \"S\" defined twice"},
        BrokenCase{"a field of a symbol twice", file(R"({"S": {"frames": 1, "placements": [], "frames": 2}})"),
                   "broken.json: symbol \"S\": field \"frames\" given twice"},
        BrokenCase{"a field of a placement twice",
                   symbolS(R"({"kind": "picture", "frames": [1, 1], "rect": [0, 0, 1, 1]},
                              {"name": "b", "kind": "button", "frames": [1, 2], "rect": [0, 0, 96, 96], "kind": "picture"})"),
                   "broken.json: symbol \"S\", placement 1: field \"kind\" given twice"},
        BrokenCase{"a field of a look twice", buttonWith(R"("look": {"fill": "#000000", "fill": "#ffffff"})"),
                   "broken.json: symbol \"S\", placement 0, look: field \"fill\" given twice"},
        BrokenCase{"a key twice after a fault that comes first in the text",
                   symbolS(R"({"kind": "statue", "frames": [1, 1], "rect": [0, 0, 1, 1]},
                              {"kind": "picture", "frames": [1, 1], "rect": [0, 0, 1, 1], "rect": [0, 0, 2, 2]})"),
                   "broken.json: symbol \"S\", placement 1: field \"rect\" given twice"},
        BrokenCase{"a key twice elsewhere", R"({"format": 1, "canvas": [{"a": [{"b": 1, "b": 2}]}]})",
                   "broken.json: /canvas/0/a/0: field \"b\" given twice"},
        BrokenCase{"frames beyond counting",
                   file(R"({"S": {"frames": 100000, "placements": [)" +
                        [] {
                            // Built in a lambda called on the spot, because an initialiser has no
                            // room for a loop. Each picture covers 100000 frames, the most a
                            // symbol may have, so no single value is at fault. Together 101 of
                            // them cover 10100000, past the limit of 10000000 even before the
                            // symbol's own frames are added. They are unnamed, so sharing frames
                            // is no clash of names.
                            std::string many;
                            for (int i = 0; i < 101; ++i)
                                many +=
                                    (i ? ", " : "") +
                                    std::string(R"({"kind": "picture", "frames": [1, 100000], "rect": [0, 0, 1, 1]})");
                            return many;
                        }() +
                        "]}}"),
                   "broken.json: too large: symbols and placements cover more than 10000000 frames in all"}),
    [](const ::testing::TestParamInfo<BrokenCase>& param) {
        // GoogleTest takes only letters, digits and underscores in the name of a parameterised
        // test, and the names must be unique. "one-line flag on a button" becomes
        // one_line_flag_on_a_button; two labels that differ only in punctuation would collide.
        std::string name;
        // The cast matters for bytes above 127: where char is signed they are negative, and
        // std::isalnum is undefined for negative values other than EOF.
        for (const char* c = param.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// Only the start of each message is compared, since what follows is the JSON parser's own wording.
// The start tells where parsing stopped: no field is named when it stops outside a field's value,
// as at the stray comma; "a" is named for the value `tru`; frames[1] for `nul`, the second element
// counted from 0. The eight open brackets stay below the nesting limit of 16, so that text does
// reach the parser.
TEST(BrokenArtworkText, NotJsonAtAllIsReportedAsSuchWithTheFieldItStoppedAt)
{
    const struct {
        std::string text;
        std::string start;  // of the message
    } cases[] = {
        {"", "broken.json: not valid JSON: "},
        {"{", "broken.json: not valid JSON: "},
        {"{\"format\": 1,}", "broken.json: not valid JSON: "},
        {"\xff\xfe", "broken.json: not valid JSON: "},
        {"[[[[[[[[", "broken.json: not valid JSON: "},
        {"{\"a\": tru}", "broken.json: a: not valid JSON: "},
        {file(R"({"S": {"frames": 1, "placements": [{"kind": "picture", "frames": [1, nul]}]}})"),
         "broken.json: symbol \"S\", placement 0: frames[1]: not valid JSON: "},
    };
    for (const auto& c : cases) {
        try {
            parseArtwork(c.text, kOrigin);
            // ADD_FAILURE does not leave the function, unlike FAIL, so the remaining texts are
            // still tried after one has loaded by mistake.
            ADD_FAILURE() << "loaded: " << c.text;
        } catch (const ArtworkError& error) {
            // The text is added to the output because the cases have no labels: without it a
            // failure would not show which one went wrong.
            EXPECT_TRUE(std::string(error.what()).starts_with(c.start))
                << "text: " << c.text << "\nmessage: " << error.what();
        }
    }
}

// The message parseArtwork gives, or "loaded" when it loads.
std::string parseMessage(const std::string& text)
{
    // Turns the exception into a value, so that a test can check several texts with one EXPECT_EQ
    // each. "loaded" cannot be mistaken for a refusal, since those start with kOrigin. Exceptions
    // of other types pass through and fail the test.
    try {
        parseArtwork(text, kOrigin);
        return "loaded";
    } catch (const ArtworkError& error) {
        return error.what();
    }
}

// Two limits hold for the raw text: 16 levels of nesting and 1000000 values. That they come before
// parsing shows in the texts with unclosed brackets: these are not JSON, yet the message is about
// their depth and not their syntax. Both limits are tried from either side, just within and
// beyond.
TEST(BrokenArtworkText, TextThatNestsTooDeepOrHoldsTooManyValuesIsRefusedBeforeItIsParsed)
{
    // Far past the limit, and well-formed, so depth is the only thing wrong with it.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    const std::string tooDeep = "broken.json: too large: arrays and objects nest more than 16 levels deep";
    EXPECT_EQ(parseMessage(deep), tooDeep);
    EXPECT_EQ(parseMessage(std::string(200000, '[')), tooDeep) << "unclosed";
    // The same brackets deep inside an otherwise good file: the limit must hold for the whole
    // text, not only for how it begins.
    EXPECT_EQ(parseMessage(buttonWith(R"("look": {"label": )" + deep + "}")), tooDeep);
    // The label already sits six levels down: the file, its symbols, S, the placements, the button
    // and the look. Twenty more make 26.
    EXPECT_EQ(parseMessage(buttonWith(R"("look": {"label": )" + std::string(20, '[') + std::string(20, ']') + "}")),
              tooDeep)
        << "a little deeper than the limit";
    EXPECT_EQ(parseMessage(buttonWith(R"("look": {"label": )" + std::string(20, '[') + "}")), tooDeep)
        << "a little deeper than the limit, and not JSON";
    // As deep as the limit, with brackets and braces in a string that count for nothing.
    const std::string nested = std::string(10, '[') + R"("[[[[{{{{[[[[{{{{")" + std::string(10, ']');
    // Six levels around the label and ten arrays make exactly 16. The string inside holds 16 more
    // opening brackets and braces, which would break the limit if they were counted. The complaint
    // about the label's type proves that the text got past the depth check and was parsed.
    EXPECT_EQ(parseMessage(buttonWith(R"("look": {"label": )" + nested + "}")),
              "broken.json: symbol \"S\", placement 0 (\"b\"): look label: expected a string, got an array");

    // The closing bracket is left off and added at each use, so that the same string can be
    // shortened for the second check. It holds 1000002 values: the array, the 0 and a million
    // empty objects. Containers count as values, not just what is in them.
    std::string many = "[0";
    for (int i = 0; i < 1'000'000; ++i)
        many += ",{}";
    EXPECT_EQ(parseMessage(many + "]"), "broken.json: too large: more than 1000000 values");
    // Each ",{}" is three characters, so six fewer takes off two objects: 1 + 1 + 999998 =
    // 1000000.
    many.resize(many.size() - 6);  // the array, 0 and 999998 objects
    // At the limit the text goes on to the parser, and is then refused for being an array. This
    // different message is the sign that the count let it through.
    EXPECT_EQ(parseMessage(many + "]"), "broken.json: expected an object at the top, got an array")
        << "exactly as many as allowed";
}

// For a file on disk the path takes the place kOrigin has in the other tests: messages start with
// it exactly as it was passed in.
TEST(ArtworkFile, MissingFileNamesThePath)
{
    const std::string path = std::string(ESCAPE_FIXTURES) + "/no_such_artwork.json";
    try {
        artwork::loadArtworkFile(path);
        FAIL() << "loaded a file that does not exist";
    } catch (const ArtworkError& error) {
        // The words after "cannot open: " are the system's text for a missing file, as Linux and
        // other POSIX systems give it.
        EXPECT_EQ(std::string(error.what()), path + ": cannot open: No such file or directory");
    }
}

// The message a file gives, or "loaded" when it loads.
std::string loadMessage(const std::string& path)
{
    // Does for loadArtworkFile what parseMessage does for parseArtwork: a refusal comes back as
    // its text, and other exceptions pass through.
    try {
        artwork::loadArtworkFile(path);
        return "loaded";
    } catch (const ArtworkError& error) {
        return error.what();
    }
}

// The temporary directory stands in for any directory, as it can be counted on to exist. The
// ASSERT guards that assumption: if the path were missing, the loader would rightly give another
// message, and the failure would point at the wrong thing.
TEST(ArtworkFile, DirectoryIsNotAnArtworkFile)
{
    const std::string directory = testing::TempDir();
    ASSERT_TRUE(std::filesystem::is_directory(directory)) << directory;
    EXPECT_EQ(loadMessage(directory), directory + ": is a directory, not an artwork file");
}

// Neither path may be judged by its content. The large file holds nothing but zero bytes, so
// reading and parsing it would end in a complaint about JSON instead of its size. /dev/zero never
// comes to an end, so a loader that read it to the last byte would not return.
TEST(ArtworkFile, AFileBeyondTheSizeLimitOrAStreamIsRefusedWithoutReadingIt)
{
    // Sparse: as large as it says, without taking the disk.
    const std::string large = testing_support::ownTempPath("large_artwork.json");
    // The unnamed stream creates an empty file and closes it at the end of the statement.
    // resize_file needs a file that exists.
    std::ofstream{large};
    // 16 << 20 is 16777216 bytes, which is 16 MiB, so this is one byte more than the limit allows.
    std::filesystem::resize_file(large, (16u << 20) + 1);
    EXPECT_EQ(loadMessage(large), large + ": too large: more than 16 MiB");
    // The check above is an EXPECT, which carries on after a failure, so the file is removed
    // either way.
    std::filesystem::remove(large);

    // Endless, and of no size known beforehand: no artwork file at all.
    EXPECT_EQ(loadMessage("/dev/zero"),
              "/dev/zero: is not a regular file (a pipe, a device or a socket), not an artwork file");
}

// Format 1, with one placement of each kind. Their order matters: the test below picks them by
// position, and the lists from onFrame hold the same positions. Door is an empty symbol, there so
// that the clip has something to refer to. The fill mixes upper and lower case, as hexadecimal
// digits of either must be read.
const char* const kValid = R"({
  "format": 1, "ticksPerSecond": 30, "canvas": [480, 800],
  "symbols": {
    "Main": {"frames": 20, "placements": [
      {"kind": "picture", "frames": [1, 20], "rect": [0, 0, 480, 800]},
      {"name": "door", "kind": "clip", "symbol": "Door", "frames": [5, 15], "rect": [10, 20, 100, 200],
       "to": [110, 20, 100, 200], "alpha": [0, 1]},
      {"name": "code", "kind": "textField", "frames": [2, 2], "rect": [0, 0, 200, 96], "multiline": false, "text": "12"},
      {"name": "go", "kind": "button", "frames": [2, 3], "rect": [0, 100, 96, 96],
       "look": {"shape": "ellipse", "fill": "#1E4d7a", "ink": "#ffffff", "label": "Go", "fontSize": 40}}
    ]},
    "Door": {"frames": 2, "placements": []}
  }
})";

TEST(ValidArtwork, LoadsSpansTweensLooksAndIndex)
{
    // The variable has the name of the namespace. Names such as artwork::Symbol below still work,
    // because a name in front of :: is looked up among namespaces and types, not variables.
    const artwork::Artwork artwork = parseArtwork(kValid, "valid.json");
    EXPECT_EQ(artwork.ticksPerSecond, 30);
    EXPECT_EQ(artwork.canvasWidth, 480);
    EXPECT_EQ(artwork.canvasHeight, 800);
    ASSERT_EQ(artwork.symbols.size(), 2u);

    const artwork::Symbol* main = artwork.find("Main");
    // An ASSERT, because the lines after it go through the pointer. The same holds for the size
    // checks that come before indexing.
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->name, "Main");
    EXPECT_EQ(main->frameCount, 20);
    ASSERT_EQ(main->placements.size(), 4u);

    const artwork::Placement& backdrop = main->placements[0];
    EXPECT_EQ(backdrop.kind, artwork::PlacementKind::Picture);
    EXPECT_EQ(backdrop.name, "");
    EXPECT_FALSE(backdrop.to.has_value());
    // The backdrop gives no alpha, which means fully opaque on each of its frames.
    EXPECT_EQ(backdrop.alphaAt(7), 1.0);

    const artwork::Placement& door = main->placements[1];
    EXPECT_EQ(door.kind, artwork::PlacementKind::Clip);
    EXPECT_EQ(door.symbol, "Door");
    EXPECT_EQ(door.firstFrame, 5);
    EXPECT_EQ(door.lastFrame, 15);
    EXPECT_EQ(door.rectAt(5), (artwork::Rect{10, 20, 100, 200}));
    // Frame 10 lies (10 - 5) / (15 - 5) = 0.5 of the way through the span. The left edge moves
    // from 10 to 110, so it stands at 10 + 0.5 * 100 = 60, and alpha, going from 0 to 1, is 0.5.
    // Both ends are checked as well: the first frame shows `rect` and the last shows `to`, with no
    // step left over.
    EXPECT_EQ(door.rectAt(10), (artwork::Rect{60, 20, 100, 200}));
    EXPECT_EQ(door.rectAt(15), (artwork::Rect{110, 20, 100, 200}));
    EXPECT_DOUBLE_EQ(door.alphaAt(10), 0.5);
    EXPECT_EQ(door.look.shape, artwork::Shape::Rect);  // defaults where the file gives no look
    EXPECT_EQ(door.look.fill, 0x202020u);

    const artwork::Placement& code = main->placements[2];
    EXPECT_EQ(code.kind, artwork::PlacementKind::TextField);
    EXPECT_FALSE(code.multiline);
    EXPECT_EQ(code.text, "12");

    const artwork::Placement& go = main->placements[3];
    EXPECT_EQ(go.kind, artwork::PlacementKind::Button);
    EXPECT_EQ(go.look.shape, artwork::Shape::Ellipse);
    EXPECT_EQ(go.look.fill, 0x1e4d7au);
    EXPECT_EQ(go.look.ink, 0xffffffu);
    EXPECT_EQ(go.look.label, "Go");
    EXPECT_EQ(go.look.fontSize, 40);

    using List = std::vector<std::size_t>;
    // Frames count from 1 and both ends of a span belong to it. On frame 2 the backdrop (1 to 20),
    // the code field (2 to 2) and the button (2 to 3) are shown, hence 0, 2, 3; on frame 3 the
    // code field is gone. The door starts on frame 5. Positions come in the order of the file.
    ASSERT_EQ(main->frameCount, 20);
    EXPECT_EQ(main->onFrame(1), (List{0}));
    EXPECT_EQ(main->onFrame(2), (List{0, 2, 3}));
    EXPECT_EQ(main->onFrame(3), (List{0, 3}));
    EXPECT_EQ(main->onFrame(5), (List{0, 1}));
    EXPECT_EQ(main->onFrame(20), (List{0}));
    EXPECT_EQ(artwork.find("Door")->frameCount, 2);
}

// Covers the fields that format 2 adds, and what holds where one is left out. The numbers, such as
// 0.25 and 2.5, have exact binary forms, so they can be compared with plain equality.
TEST(ValidArtwork, LoadsTheDrawingsOfFormat2)
{
    const std::string text = file(R"({"S": {"frames": 1, "placements": [
        {"kind": "picture", "frames": [1, 1], "rect": [0, 0, 100, 50],
         "look": {"shape": "polygon", "points": [[0, 1], [0.5, 0], [1, 1]], "fill": "#102030",
                  "gradient": {"to": "#a0b0c0"}}},
        {"kind": "picture", "frames": [1, 1], "rect": [0, 0, 100, 50],
         "look": {"shape": "line", "points": [[0, 0], [1, 0.25]], "width": 2.5}},
        {"kind": "picture", "frames": [1, 1], "rect": [0, 0, 100, 50],
         "look": {"shape": "roundRect", "radius": 6, "gradient": {"to": "#000000", "direction": "right"}}},
        {"kind": "picture", "frames": [1, 1], "rect": [0, 0, 100, 50], "look": {"shape": "roundRect"}}]}})",
                                  2);
    const artwork::Artwork artwork = parseArtwork(text, kOrigin);
    const auto& placements = artwork.find("S")->placements;
    ASSERT_EQ(placements.size(), 4u);
    using artwork::GradientDirection;
    using artwork::Point;

    const artwork::Look& roof = placements[0].look;
    EXPECT_EQ(roof.shape, artwork::Shape::Polygon);
    EXPECT_EQ(roof.points, (std::vector<Point>{{0, 1}, {0.5, 0}, {1, 1}}));
    EXPECT_EQ(roof.fill, 0x102030u);
    // The file gives no direction for this gradient; Down is the default. The third placement asks
    // for "right", so both directions are covered.
    EXPECT_EQ(roof.gradient, (artwork::Gradient{0xa0b0c0, GradientDirection::Down}));

    const artwork::Look& crack = placements[1].look;
    EXPECT_EQ(crack.shape, artwork::Shape::Line);
    EXPECT_EQ(crack.points, (std::vector<Point>{{0, 0}, {1, 0.25}}));
    EXPECT_EQ(crack.width, 2.5);
    // A missing gradient stays an empty optional and is not filled in with a default one. That
    // keeps a plain fill apart from a gradient to black, which the third placement has.
    EXPECT_FALSE(crack.gradient.has_value());

    const artwork::Look& panel = placements[2].look;
    EXPECT_EQ(panel.radius, 6.0);
    // A radius given in the file is used as it is, whatever the size of the rect.
    EXPECT_EQ(panel.cornerRadius(placements[2].rect), 6.0);
    EXPECT_EQ(panel.gradient, (artwork::Gradient{0x000000, GradientDirection::Right}));

    // Without a radius, a quarter of the shorter side.
    EXPECT_FALSE(placements[3].look.radius.has_value());
    // The rect is 100 by 50, so the result is 50 / 4 = 12.5. Sides of different length are needed
    // here: the longer one would give 25.
    EXPECT_EQ(placements[3].look.cornerRadius(placements[3].rect), 12.5);
}

// Format 3's short forms mean what the long ones do: the same placements either way.
TEST(ValidArtwork, TheShortFormsOfFormat3ReadAsTheLongOnes)
{
    // The first placement uses three short forms at once: no kind, which means a picture, one
    // frame number for a span of one frame, and one alpha for a steady one. The second keeps the
    // long forms, which format 3 must go on reading.
    const std::string shortForms = R"({"S": {"frames": 4, "placements": [
        {"frames": 2, "rect": [0, 0, 10, 10], "alpha": 0.25},
        {"name": "b", "kind": "button", "frames": [1, 3], "rect": [0, 0, 96, 96], "alpha": [0, 1]}]}})";
    const std::string longForms = R"({"S": {"frames": 4, "placements": [
        {"kind": "picture", "frames": [2, 2], "rect": [0, 0, 10, 10], "alpha": [0.25, 0.25]},
        {"name": "b", "kind": "button", "frames": [1, 3], "rect": [0, 0, 96, 96], "alpha": [0, 1]}]}})";
    // Both texts are read as format 3, so that the spelling is the only difference between them.
    const artwork::Artwork compact = parseArtwork(file(shortForms, 3), kOrigin);
    const artwork::Artwork spelt = parseArtwork(file(longForms, 3), kOrigin);
    const auto& got = compact.find("S")->placements;
    const auto& want = spelt.find("S")->placements;
    // The loop below indexes both lists, so a wrong count has to stop the test here.
    ASSERT_EQ(got.size(), 2u);
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].kind, want[i].kind) << "placement " << i;
        EXPECT_EQ(got[i].firstFrame, want[i].firstFrame) << "placement " << i;
        EXPECT_EQ(got[i].lastFrame, want[i].lastFrame) << "placement " << i;
        EXPECT_EQ(got[i].alphaFrom, want[i].alphaFrom) << "placement " << i;
        EXPECT_EQ(got[i].alphaTo, want[i].alphaTo) << "placement " << i;
    }
    // Comparing the two results with each other would also pass if both were misread in the same
    // way, so a few values are checked against the figures in the text.
    EXPECT_EQ(got[0].kind, artwork::PlacementKind::Picture);
    EXPECT_EQ(got[0].firstFrame, 2);
    EXPECT_EQ(got[0].alphaTo, 0.25);
    // Frame 2 is where both placements are on show, so a wrong span in either would change the
    // list.
    EXPECT_EQ(compact.find("S")->onFrame(2), spelt.find("S")->onFrame(2));
}

// The counterpart of the table's case "two of a name on one frame". There the spans 1 to 4 and 4
// to 6 meet on frame 4 and are refused. Here 1 to 3, 4 to 4 and 8 to 10 come close, even directly
// one after the other, but share no frame, so all three placements are kept.
TEST(ValidArtwork, OneNameMayComeBackOnLaterFrames)
{
    const std::string text = symbolS(R"({"name": "b", "kind": "button", "frames": [1, 3], "rect": [0, 0, 96, 96]},
                                        {"name": "b", "kind": "button", "frames": [4, 4], "rect": [0, 0, 96, 96]},
                                        {"name": "b", "kind": "button", "frames": [8, 10], "rect": [0, 0, 96, 96]})");
    EXPECT_EQ(parseArtwork(text, kOrigin).find("S")->placements.size(), 3u);
}

}  // namespace
