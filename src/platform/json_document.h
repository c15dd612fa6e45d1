// JSON text parsed with simdjson's DOM parser, refusing an object that gives one key twice: left
// to itself the parser keeps both and a lookup finds the first, so a file could mean something
// other than what its reader sees. Where the text is not JSON, the path to the value the parser
// stopped at is found by walking the text again, so that a message can name the field.
#pragma once

#include <simdjson.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// Where a value lies in a document: the keys and array positions that lead to it.
using JsonPath = std::vector<std::variant<std::string, std::size_t>>;

class RepeatedKeyError : public std::runtime_error {
public:
    RepeatedKeyError(JsonPath objectPath, std::string repeatedKey);
    const JsonPath& objectPath() const { return objectPath_; }
    const std::string& key() const { return key_; }

private:
    JsonPath objectPath_;
    std::string key_;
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

// Parses the text into the parser's storage (valid until its next parse); throws
// JsonSyntaxError or RepeatedKeyError. `padded`: kJsonPadding bytes past the text can be read.
simdjson::dom::element parseRefusingRepeatedKeys(simdjson::dom::parser& parser, std::string_view text, bool padded);

}  // namespace platform
