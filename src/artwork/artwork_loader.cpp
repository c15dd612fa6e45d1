#include "artwork/artwork_loader.h"

#include "artwork/artwork_file.h"
#include "artwork/artwork_pieces.h"
#include "artwork/artwork_schema.h"
#include "artwork/json_document.h"
#include "artwork/json_extent.h"
#include "common/printable.h"

#include <new>
#include <optional>
#include <string>
#include <variant>

namespace artwork {

namespace {

using json::cut;
using json::element;
using json::quote;
using json::Where;

// The text's shape: arrays and objects open at once (the format needs 8) and values in all (a
// parsed document costs up to 16 bytes each). A text that could hold more values is measured
// before a document is built of it; one that only nests deeper costs no more than a good text
// of its size.
constexpr std::size_t kMaxJsonDepth = 16;
constexpr std::size_t kMaxJsonValues = 1'000'000;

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

// Reads the artwork out of the text. `release`, when given, is the text itself, freed as soon
// as it is no longer read.
//
// The text is read a piece at a time first; where that gives nothing, it is parsed whole, and a
// fault is told in this order: the text's shape beyond the limits, then text that is not JSON,
// then a key given twice, then what the reader finds. A text that could hold too many values is
// measured before anything is parsed; the rest is looked for only once the parser or the reader
// has failed, as a document the reader accepts has none of it.
Artwork parse(const std::string& text, std::string* release, const std::string& origin)
{
    const Where top(origin);
    const auto measured = [&] { return measureJson(text, kMaxJsonDepth, kMaxJsonValues); };
    if (mostJsonValues(text) > kMaxJsonValues)
        refuseBeyondLimits(measured(), top);
    if (std::optional<Artwork> artwork = readArtworkInPieces(text, top)) {
        if (release)
            std::string().swap(*release);
        return std::move(*artwork);
    }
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
