#include "artwork/artwork_pieces.h"

#include "artwork/artwork_schema.h"
#include "artwork/json_document.h"
#include "artwork/json_outline.h"

#include <simdjson.h>

#include <new>
#include <string>
#include <vector>

namespace artwork {

namespace {

using json::element;

// About how many bytes of placements are parsed at once: enough that a parse's own cost is
// shared by many, few enough that its storage stays in the cache.
constexpr std::size_t kPieceBytes = 16 * 1024;

// A piece that is not JSON is worded by the parser of the whole text.
class PieceNotJson : public std::exception {};

// Parses a piece into the parser's storage (valid until its next parse), after making room in
// the piece's string for the padding the parser reads past its end.
element parsePiece(simdjson::dom::parser& parser, std::string& piece)
{
    piece.reserve(piece.size() + kJsonPadding);
    element value;
    if (parser.parse(piece.data(), piece.size(), false).get(value))
        throw PieceNotJson();
    return value;
}

// An object's text written again from its members' texts, one of them given an empty value
// (what the text gave it is read on its own).
class ObjectWithout {
public:
    void restart() { text_.clear(); }
    void add(std::string_view key, std::string_view value)
    {
        text_ += text_.empty() ? "{\"" : ",\"";
        text_.append(key).append("\":").append(value);
    }
    std::string& close()
    {
        text_ += text_.empty() ? "{}" : "}";
        return text_;
    }

private:
    std::string text_;
};

// A symbol's placements, parsed a few at a time: the items' texts lie one after another in the
// text, with nothing but commas and blanks between them, so that a run of them in brackets is
// an array.
class PlacementPieces : public PlacementSource {
public:
    void start(std::vector<std::string_view> items)
    {
        items_ = std::move(items);
        next_ = 0;
        leftInPiece_ = 0;
    }
    std::size_t size() const override { return items_.size(); }
    element next() override
    {
        if (leftInPiece_ == 0)
            parseFrom(next_);
        ++next_;
        --leftInPiece_;
        return *inPiece_++;
    }

private:
    void parseFrom(std::size_t first)
    {
        const char* begin = items_[first].data();
        const auto endOf = [&](std::size_t item) { return items_[item].data() + items_[item].size(); };
        std::size_t last = first;
        while (last + 1 < items_.size() && static_cast<std::size_t>(endOf(last + 1) - begin) <= kPieceBytes)
            ++last;
        text_.assign("[").append(begin, static_cast<std::size_t>(endOf(last) - begin)).append("]");
        const element piece = parsePiece(parser_, text_);
        leftInPiece_ = last - first + 1;
        if (!piece.is_array() || json::arrayOf(piece).size() != leftInPiece_)
            throw PieceNotJson();
        inPiece_ = json::arrayOf(piece).begin();
    }

    std::vector<std::string_view> items_;
    std::size_t next_ = 0;
    std::size_t leftInPiece_ = 0;
    simdjson::dom::parser parser_;
    std::string text_;
    json::array::iterator inPiece_;
};

// The symbols in the order of the text, each parsed without its placements.
class SymbolPieces : public SymbolSource {
public:
    // `end`: where the symbols' text ends, found or guessed.
    SymbolPieces(JsonOutline symbols, std::size_t end) : outline_(std::move(symbols)), end_(end)
    {
        outline_.openObject();
    }

    bool next(std::string_view& name, element& symbol, PlacementSource*& placements) override
    {
        JsonKey key;
        if (!outline_.nextKey(key)) {
            if (outline_.at() != end_)
                throw JsonOutlineUnsure();
            return false;
        }
        name = key.escaped ? unescaped(key) : key.text;
        outline_.openObject();
        header_.restart();
        std::vector<std::string_view> items;
        bool outlined = false;
        while (outline_.nextKey(key)) {
            if (key.is("placements") && !outlined && outline_.peek() == '[') {
                outlined = true;
                outline_.items(items);
                header_.add(key.text, "[]");
            } else {
                header_.add(key.text, outline_.value());
            }
        }
        symbol = parsePiece(parser_, header_.close());
        placements_.start(std::move(items));
        placements = outlined ? &placements_ : nullptr;
        return true;
    }

private:
    // A name with escapes, read as the JSON string it is; valid until the next.
    std::string_view unescaped(const JsonKey& key)
    {
        name_.assign("\"").append(key.text).append("\"");
        const element name = parsePiece(nameParser_, name_);
        if (!name.is_string())
            throw PieceNotJson();
        return name.get_string().value_unsafe();
    }

    JsonOutline outline_;
    std::size_t end_;
    simdjson::dom::parser parser_, nameParser_;
    std::string name_;
    ObjectWithout header_;
    PlacementPieces placements_;
};

}  // namespace

std::optional<Artwork> readArtworkInPieces(std::string_view text, const json::Where& top)
{
    try {
        JsonOutline outline(text);
        outline.openObject();
        ObjectWithout topLevel;
        std::optional<JsonOutline> symbolsAt;
        std::size_t symbolsEnd = 0;
        JsonKey key;
        while (outline.nextKey(key)) {
            if (key.is("symbols") && !symbolsAt && outline.peek() == '{') {
                // The symbols are guessed to end the text, as the artwork tools write them, so
                // that their text is scanned once, by SymbolPieces, which checks the guess. A
                // valid text that the guess does not fit is ruled out by its last bytes.
                symbolsAt = outline;
                topLevel.add(key.text, "{}");
                const std::string_view symbols = outline.lastValue();
                symbolsEnd = static_cast<std::size_t>(symbols.data() + symbols.size() - text.data());
            } else {
                topLevel.add(key.text, outline.value());
            }
        }
        outline.finish();
        if (!symbolsAt)
            return std::nullopt;
        simdjson::dom::parser parser;
        const element document = parsePiece(parser, topLevel.close());
        SymbolPieces symbols(std::move(*symbolsAt), symbolsEnd);
        return readArtwork(document, symbols, top);
    } catch (const JsonOutlineUnsure&) {
    } catch (const PieceNotJson&) {
    } catch (const ArtworkError&) {
    } catch (const std::bad_alloc&) {
    }
    return std::nullopt;
}

}  // namespace artwork
