// JSON text parsed with simdjson's DOM parser, and what its values alone do not show: how deep it
// nests, and an object that gives one key twice (left to itself the parser keeps both and a
// lookup finds the first, so a file could mean something other than what its reader sees).
// Where the text is not JSON, the path to the value the parser stopped at is found by walking the
// text again, so that a message can name the field.
#pragma once

#include <simdjson.h>

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace artwork {

// Where a value lies in a document: the keys and array positions that lead to it.
using JsonPath = std::vector<std::variant<std::string, std::size_t>>;

// The first key, in the text's order, that an object gives twice, and the path to that object.
struct RepeatedKey {
    JsonPath objectPath;
    std::string key;
};

struct JsonShape {
    std::size_t depth = 0;  // arrays and objects open at once, at the most
    std::optional<RepeatedKey> repeated;
};

// Text that is not JSON (or that the parser cannot hold, such as an integer beyond 64 bits): the
// parser's own words, the path to the value where it stopped (empty at the top, or where the
// walk could not tell), and the text of a number it refused.
class JsonSyntaxError : public std::runtime_error {
public:
    JsonSyntaxError(simdjson::error_code code, JsonPath path, std::string token);
    simdjson::error_code code() const { return code_; }
    const JsonPath& path() const { return path_; }
    const std::string& token() const { return token_; }

private:
    simdjson::error_code code_;
    JsonPath path_;
    std::string token_;
};

// Bytes past its end that the parser may read: a text with that much to spare behind it need not
// be copied to be parsed.
constexpr std::size_t kJsonPadding = simdjson::SIMDJSON_PADDING;

// Parses the text into the parser's storage (valid until its next parse); throws JsonSyntaxError,
// or std::bad_alloc. `padded`: kJsonPadding bytes past the text can be read.
simdjson::dom::element parseJson(simdjson::dom::parser& parser, std::string_view text, bool padded);

// Walks the whole document, in the order of its text.
JsonShape shapeOf(simdjson::dom::element root);

}  // namespace artwork
