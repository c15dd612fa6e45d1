/*
 * Reads one typed line into a Command by trying fixed forms in order, the first match winning, and
 * judges from the interactive and held flags whether a command may apply now or is dropped. No
 * state is kept here: the caller owns the queue and asks dropsWhilePlaying about its front before
 * canApply.
 */
#include "frontends/text/text_commands.h"

#include "game/key_names.h"

#include <algorithm>

namespace textfront {

Command parse(const std::string& line)
{
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = line.find_last_not_of(" \t");
    const std::string trimmed = line.substr(first, last - first + 1);
    // A blank line has returned already, so all_of cannot succeed on an empty string. The digits
    // stay text, so a long number cannot overflow here.
    if (std::all_of(trimmed.begin(), trimmed.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return {Command::Kind::Tap, {}, trimmed};
    if (const auto key = game::keyOfWord(trimmed))
        return {Command::Kind::Key, *key, {}};
    if (trimmed == "type")
        return {Command::Kind::Type, {}, ""};
    // Cut from line, not trimmed, to keep trailing spaces: "  type a b " has first 2, and position
    // 7 onwards gives "a b ".
    if (trimmed.rfind("type ", 0) == 0)
        return {Command::Kind::Type, {}, line.substr(first + 5)};  // as it stands, spaces included
    if (trimmed == "look")
        return {Command::Kind::Look, {}, {}};
    if (trimmed == "notes")
        return {Command::Kind::Notes, {}, {}};
    if (trimmed == "help" || trimmed == "?")
        return {Command::Kind::Help, {}, {}};
    return {Command::Kind::Unknown, {}, trimmed};
}

bool canApply(const Command& command, bool interactive, bool held)
{
    switch (command.kind) {
    case Command::Kind::Tap:
    case Command::Kind::Type:
        return held;
    case Command::Kind::Key:
    case Command::Kind::Look:
        return interactive || held;
    case Command::Kind::Nothing:
    case Command::Kind::Notes:
    case Command::Kind::Help:
    case Command::Kind::Unknown:
        return true;
    }
    return true;
}

bool dropsWhilePlaying(const Command& command, bool interactive, bool held)
{
    return interactive && !held && (command.kind == Command::Kind::Tap || command.kind == Command::Kind::Type);
}

}  // namespace textfront
