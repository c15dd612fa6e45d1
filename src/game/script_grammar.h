// The language of the headless driver's scripts, both ways, in one place: the session recorder
// writes lines with formatScriptLine and the driver reads them with parseScriptLine.
//
// A line is a command word and its arguments, separated by spaces or tabs; each argument is a
// plain word or a TEXT, a JSON string literal (which may hold spaces and escapes). A line that
// is blank or whose first character past the spaces is `#` says nothing.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// The longest line of a script: room for `type NAME TEXT` with a 1 MiB text whose every byte is
// written as an escape (\u00XX). The driver refuses a longer line, and the terminal, whose lines
// are the driver's commands, passes over one.
inline constexpr std::size_t kMaxScriptLineBytes = 8u << 20;

struct ScriptToken {
    std::string value;  // a TEXT decoded, a word as written
    bool isText = false;
    bool operator==(const ScriptToken&) const = default;
};

inline ScriptToken scriptWord(std::string value) { return {std::move(value), false}; }
inline ScriptToken scriptText(std::string value) { return {std::move(value), true}; }

enum class ScriptCommand {
    Tick,
    Wait,
    Click,
    Tap,
    Press,
    Release,
    Type,
    Insert,
    Delete,
    Key,
    Show,
    Hide,
    Status,
    Listen,
    Call,
    Component,
    State,
    Shown,
    Expect,
    Locate,
};

// Each command and the word that names it in a script.
inline constexpr std::array<std::pair<ScriptCommand, std::string_view>, 20> kScriptCommandWords{{
    {ScriptCommand::Tick, "tick"},     {ScriptCommand::Wait, "wait"},
    {ScriptCommand::Click, "click"},   {ScriptCommand::Tap, "tap"},
    {ScriptCommand::Press, "press"},   {ScriptCommand::Release, "release"},
    {ScriptCommand::Type, "type"},     {ScriptCommand::Insert, "insert"},
    {ScriptCommand::Delete, "delete"}, {ScriptCommand::Key, "key"},
    {ScriptCommand::Show, "show"},     {ScriptCommand::Hide, "hide"},
    {ScriptCommand::Status, "status"}, {ScriptCommand::Listen, "listen"},
    {ScriptCommand::Call, "call"},     {ScriptCommand::Component, "component"},
    {ScriptCommand::State, "state"},   {ScriptCommand::Shown, "shown"},
    {ScriptCommand::Expect, "expect"}, {ScriptCommand::Locate, "locate"},
}};

// The word that names the command in a script.
std::string_view scriptCommandWord(ScriptCommand command);

struct ScriptCommandLine {
    ScriptCommand command;
    std::vector<ScriptToken> args;
    bool operator==(const ScriptCommandLine&) const = default;
};

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The command of a line and its arguments; none for a blank line or a comment. Throws
// ScriptError for a malformed TEXT, or a line that does not start with a command's word.
std::optional<ScriptCommandLine> parseScriptLine(std::string_view line);

// The line that parseScriptLine reads back as this command, without its line break. An
// argument word that would not read back as itself (empty, or holding a space or a line break,
// or starting with a quote) is written as a TEXT of the same value; the driver takes a TEXT
// for a name as well. Bytes of a TEXT that are not UTF-8 are written as U+FFFD.
std::string formatScriptLine(const ScriptCommandLine& line);
// A comment line of that text.
std::string formatScriptComment(std::string_view text);

}  // namespace game
