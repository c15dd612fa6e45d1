/*
 * Cuts a line into tokens in one pass from left to right: a quote at the start of a token opens a
 * TEXT, anything else runs as a word to the next blank. The end of a TEXT is found by hand, and
 * the JSON parser then decodes it.
 */
#include "frontends/script/script_tokens.h"

#include "platform/printable.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace script {

namespace {

// Counting the carriage return as a blank lets scripts with CRLF line breaks work.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

std::vector<Token> tokenize(const std::string& line)
{
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        if (isSpace(line[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        if (line[i] != '"') {
            while (i < line.size() && !isSpace(line[i]))
                ++i;
            tokens.push_back({line.substr(start, i - start), false});
            continue;
        }
        for (++i; i < line.size() && line[i] != '"'; ++i) {
            // Steps over the escaped character, so in "a\"b" the middle quote does not close the
            // TEXT.
            if (line[i] == '\\')
                ++i;
        }
        // A backslash at the very end pushes i past the size, hence >= and not ==.
        if (i >= line.size())
            throw ScriptError("unterminated TEXT " + platform::printable(std::string_view(line).substr(start)));
        ++i;
        const std::string literal = line.substr(start, i - start);
        if (i < line.size() && !isSpace(line[i]))
            throw ScriptError("TEXT " + platform::printable(literal) + " runs into other characters");
        try {
            tokens.push_back({nlohmann::json::parse(literal).get<std::string>(), true});
        } catch (const nlohmann::json::exception&) {
            throw ScriptError("malformed TEXT " + platform::printable(literal) +
                              " (a JSON string literal is expected)");
        }
    }
    return tokens;
}

}  // namespace script
