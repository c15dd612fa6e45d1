// The artwork read a piece at a time is the artwork read from the whole parsed text, however the
// same file is spelt; and a text that the whole parse refuses is never taken a piece at a time.
#include "artwork/artwork_file.h"
#include "artwork/artwork_pieces.h"
#include "artwork/artwork_schema.h"
#include "artwork/json_document.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

const std::string kOrigin = "pieces.json";

// Gives the reference result for both tests: the text is parsed as one document, and bad JSON
// surfaces as JsonSyntaxError.
artwork::Artwork readWhole(const std::string& text)
{
    // A simdjson parser owns the memory its parsed elements point into, so it has to live until
    // readArtwork has finished with them.
    simdjson::dom::parser parser;
    return artwork::readArtwork(artwork::parseJson(parser, text, false), artwork::json::Where(kOrigin));
}

// An empty result means that the text was not taken in pieces, which the tests tell apart from an
// artwork that was read.
std::optional<artwork::Artwork> readInPieces(const std::string& text)
{
    return artwork::readArtworkInPieces(text, artwork::json::Where(kOrigin));
}

// Wraps a symbols object in the other top-level fields. The argument brings its own braces and
// only the outermost closing one is added here, so a broken argument breaks the whole text.
std::string file(const std::string& symbols)
{
    return R"({"format": 3, "ticksPerSecond": 24, "canvas": [720, 1280], "symbols": )" + symbols + "}";
}

// Buttons on the frames of symbol "S", each with its own label: far more text than one piece.
std::string manyButtons(int count)
{
    // The modulo keeps every button on the 720 wide canvas: the largest x is 699, whose right edge
    // is 715, and button 700 starts again at 0. Names and labels carry the full index, so a lost,
    // repeated or reordered placement shows up in the comparison.
    std::string placements;
    for (int i = 0; i < count; ++i)
        placements += std::string(i ? ",\n" : "") + R"({"name": "b)" + std::to_string(i) +
                      R"(", "kind": "button", "frames": [1, 2], "rect": [)" + std::to_string(i % 700) +
                      R"(, 8, 16, 16], "look": {"label": "button )" + std::to_string(i) + R"("}})";
    return file(R"({"S": {"frames": 2, "placements": [)" + placements + "]}}");
}

// One case of either test: the text to read, and words that identify it in a failure message.
struct Spelling {
    const char* what;
    std::string text;
};

TEST(ArtworkInPieces, ReadsWhatTheWholeTextReadsHoweverItIsSpelt)
{
    const std::vector<Spelling> spellings = {
        {"the shipped artwork", artwork::readArtworkFile(ESCAPE_ARTWORK_PATH)},
        {"strings that hold brackets, braces, quotes and escapes", file(R"({"S]}": {"frames": 1, "placements": [
             {"name": "q\"}]1", "kind": "button", "frames": 1, "rect": [0, 0, 9, 9],
              "look": {"label": "a \"]}{[\\ b \u00e9"}},
             {"name": "x{[", "kind": "clip", "symbol": "[D\"", "frames": 1, "rect": [0, 0, 9, 9]}]},
             "[D\"": {"frames": 1, "placements": []}})")},
        {"keys and symbol names with escapes",
         R"({"\u0066ormat": 3, "ticksPerSecond": 24, "canvas": [720, 1280], "symbols": {
             "D\u00f6r \"1\"": {"frames": 1, "placem\u0065nts": [{"frames": 1, "rect": [0, 0, 9, 9]}]},
             "T": {"fr\u0061mes": 1, "placements": [{"na\u006de": "n", "kind": "button", "frames": 1,
                                                      "rect": [0, 0, 9, 9]}]}}})"},
        {"blanks of every kind around every token",
         " \t\r\n{ \t\r\n\"format\" \t\r\n: \t\r\n3 \t\r\n, \"ticksPerSecond\":24,\"canvas\":[720,1280],"
         "\"symbols\" \r\n: \t{ \n\"S\" \t: \r{ \"frames\" : 1 , \"placements\" \n: \t[ \r\n{\"frames\":1,"
         "\"rect\":[0,0,9,9]} \t, \n {\"frames\":1,\"rect\":[1,1,9,9]} \r\n] \t} \n} \r\n} \t\r\n"},
        {"the symbols before the other fields",
         R"({"symbols": {"S": {"placements": [{"frames": 1, "rect": [0, 0, 9, 9]}], "frames": 1}},
             "canvas": [720, 1280], "ticksPerSecond": 24, "format": 3})"},
        {"more placements than one piece holds", manyButtons(2000)},
        {"no placements, and no symbols", file(R"({"S": {"frames": 2, "placements": [ ]}})")},
        {"no symbols", file("{}")},
    };
    for (const Spelling& spelling : spellings) {
        const artwork::Artwork whole = readWhole(spelling.text);
        const std::optional<artwork::Artwork> pieces = readInPieces(spelling.text);
        // This has to stop the test, as the next check dereferences the optional; the spellings
        // after a failing one are then not tried.
        ASSERT_TRUE(pieces.has_value()) << spelling.what << ": not read in pieces";
        EXPECT_TRUE(*pieces == whole) << spelling.what << ": read otherwise than the whole";
    }
}

TEST(ArtworkInPieces, NeverTakesATextThatIsNotJson)
{
    // A well-formed member without the braces around it, so that in the cases using it the only
    // fault is in what is put beside or after it.
    const std::string symbol = R"("S": {"frames": 1, "placements": [{"frames": 1, "rect": [0, 0, 9, 9]}]})";
    // The tab and the \xff byte sit in ordinary literals to be put into the text as raw bytes,
    // while \q stays two characters in a raw one. In the last case the brace that file() adds
    // closes the symbols object, which leaves the top object open.
    const std::vector<Spelling> broken = {
        {"a comma after the last placement",
         file(R"({"S": {"frames": 1, "placements": [{"frames": 1, "rect": [0, 0, 9, 9]},]}})")},
        {"a comma after the last symbol", file("{" + symbol + ",}")},
        {"no comma between two symbols", file("{" + symbol + " " + R"("T": {"frames": 1, "placements": []})" + "}")},
        {"no colon after a key", file(R"({"S" {"frames": 1, "placements": []}})")},
        {"a key that never ends", file(R"({"S: {"frames": 1, "placements": []}})")},
        {"a symbol's name with a tab in it", file("{\"S\t\": {\"frames\": 1, \"placements\": []}}")},
        {"a symbol's name that is not UTF-8", file("{\"S\xff\": {\"frames\": 1, \"placements\": []}}")},
        {"a symbol's name with an escape that is none", file(R"({"S\q": {"frames": 1, "placements": []}})")},
        {"brackets that do not match in a placement",
         file(R"({"S": {"frames": 1, "placements": [{"frames": 1, "rect": [0, 0, 9, 9}]]}})")},
        {"a placement that is not JSON",
         file(R"({"S": {"frames": 1, "placements": [{"frames": 1, "rect": [0, 0, 9, 9], "alpha": 1.}]}})")},
        {"a number that is not JSON beside the placements", file(R"({"S": {"frames": 01, "placements": []}})")},
        {"text after the top object", file("{" + symbol + "}") + " x"},
        {"a second object after the top one", file("{" + symbol + "}") + "{}"},
        {"an object that never ends", file("{" + symbol)},
    };
    for (const Spelling& text : broken) {
        // Proves the case itself: if the text were valid JSON, a refusal by the piecewise reader
        // would say nothing about how it treats broken text.
        EXPECT_THROW(readWhole(text.text), artwork::JsonSyntaxError) << text.what << ": the case is not broken";
        // The refusal must come as an empty optional; an exception from the piecewise reader would
        // fail the test too.
        EXPECT_FALSE(readInPieces(text.text).has_value()) << text.what << ": taken in pieces";
    }
}

}  // namespace
