/*
 * Turns a script line into a command with its arguments, and back again. Parsing cuts the line
 * into tokens from left to right, then looks the first one up in kScriptCommandWords; formatting
 * takes the word from the same table, so both directions agree on the names. The number and
 * meaning of the arguments are not checked here.
 */
#include "game/script_grammar.h"

#include "common/json_text.h"
#include "common/printable.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace game {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Only a leading quote starts a TEXT, so a word such as a"b may keep its quote and still be
// written plain.
bool readsBackAsWord(std::string_view word)
{
    return !word.empty() && word.front() != '"' &&
           std::none_of(word.begin(), word.end(), [](char c) { return isSpace(c) || c == '\n'; });
}

}  // namespace

std::optional<ScriptCommandLine> parseScriptLine(std::string_view line)
{
    std::vector<ScriptToken> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        if (isSpace(line[i])) {
            ++i;
            continue;
        }
        // This holds only before the first token: in `type NAME #1` the `#1` is an ordinary word.
        if (tokens.empty() && line[i] == '#')
            return std::nullopt;  // a comment, whatever it holds
        const std::size_t start = i;
        if (line[i] != '"') {
            while (i < line.size() && !isSpace(line[i]))
                ++i;
            tokens.push_back(scriptWord(std::string(line.substr(start, i - start))));
            continue;
        }
        // A backslash takes the next character with it, so \" does not end the literal. After a
        // backslash at the very end of the line, i lands one past the size, hence the >= below.
        for (++i; i < line.size() && line[i] != '"'; ++i) {
            if (line[i] == '\\')
                ++i;
        }
        if (i >= line.size())
            throw ScriptError("unterminated TEXT " + common::printable(line.substr(start)));
        ++i;
        const std::string literal(line.substr(start, i - start));
        if (i < line.size() && !isSpace(line[i]))
            throw ScriptError("TEXT " + common::printable(literal) + " runs into other characters");
        try {
            tokens.push_back(scriptText(nlohmann::json::parse(literal).get<std::string>()));
        } catch (const nlohmann::json::exception&) {
            throw ScriptError("malformed TEXT " + common::printable(literal) + " (a JSON string literal is expected)");
        }
    }
    if (tokens.empty())
        return std::nullopt;
    if (tokens.front().isText)
        throw ScriptError("a line must start with a command, not a TEXT");
    const auto named = std::find_if(kScriptCommandWords.begin(), kScriptCommandWords.end(),
                                    [&](const auto& row) { return row.second == tokens.front().value; });
    if (named == kScriptCommandWords.end())
        throw ScriptError("unknown command \"" + common::printable(tokens.front().value) + "\"");
    return ScriptCommandLine{named->first, {tokens.begin() + 1, tokens.end()}};
}

std::string_view scriptCommandWord(ScriptCommand command)
{
    // The result is dereferenced without a check, so each enumerator must keep its row in the
    // table.
    const auto named = std::find_if(kScriptCommandWords.begin(), kScriptCommandWords.end(),
                                    [&](const auto& row) { return row.first == command; });
    return named->second;
}

std::string formatScriptLine(const ScriptCommandLine& line)
{
    std::string text(scriptCommandWord(line.command));
    for (const ScriptToken& arg : line.args)
        text += " " + (arg.isText || !readsBackAsWord(arg.value) ? common::jsonQuoted(arg.value) : arg.value);
    return text;
}

// The text must hold no line break, as only its first line would stand behind the `#`.
std::string formatScriptComment(std::string_view text) { return "# " + std::string(text); }

}  // namespace game
