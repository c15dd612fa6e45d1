// Reading the arguments of a script line: each function answers the value or refuses the
// argument with a game::ScriptError that says what was expected, for the line's message.
#pragma once

#include "engine/native_extension.h"
#include "frontends/script/bridge_calls.h"
#include "game/script_grammar.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace script {

using ScriptArgs = std::vector<game::ScriptToken>;

// A whole number from low to high, written in decimal; `range` says which, for the message.
std::int64_t parseWhole(const game::ScriptToken& token, const std::string& what, std::int64_t low, std::int64_t high,
                        const std::string& range);
std::int32_t parseInt32(const game::ScriptToken& token, const std::string& what);
// Argument i, which must be a plain word and not a TEXT.
const std::string& plainWord(const ScriptArgs& args, std::size_t i, const char* what);
// Argument i, a plain word that names one of the native component's functions.
const std::string& nativeFunction(const ScriptArgs& args, std::size_t i);
// What a native function may answer: a TEXT, true, false, null (an absent text) or an int.
engine::WireValue parseWireValue(const game::ScriptToken& token);
// The arguments of the bridge operation, of the kinds it takes: ints, TEXTs or null, and flags.
engine::WireArgs parseBridgeArgs(const BridgeCall& call, const ScriptArgs& args);

// The words of the phone's keys one after another, for usage lines and messages:
// keyWords("|", "|") is "back|menu|...", keyWords(", ", " or ") "back, menu, ... or other".
std::string keyWords(std::string_view between, std::string_view beforeLast);

}  // namespace script
