/*
 * Turns the tokens of a script line into typed values, or throws a ScriptError that the driver
 * reports with the line's number. Numbers pass through parseWhole, which the 32-bit reader narrows
 * to its own limits. Bridge calls are read by the kinds the operation declares, while a
 * component's answer is typed from how its token is written. Nothing is kept between calls but a
 * constant range text.
 */
#include "frontends/script/script_arguments.h"

#include "common/printable.h"
#include "game/key_names.h"
#include "services/native_signatures.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>

namespace script {

using game::ScriptError;
using game::ScriptToken;

std::int64_t parseWhole(const ScriptToken& token, const std::string& what, std::int64_t low, std::int64_t high,
                        const std::string& range)
{
    // Stays 0 when the digits overflow, so the range check below must look at ec as well as at the
    // value.
    std::int64_t value{};
    const char* first = token.value.data();
    const char* last = first + token.value.size();
    auto [end, ec] = std::from_chars(first, last, value);
    // Overflow is let through here, since from_chars still consumes all the digits:
    // 99999999999999999999 is reported as out of range, but "12x", "+5" and an empty token as no
    // whole number.
    if (token.isText || end != last || (ec != std::errc{} && ec != std::errc::result_out_of_range))
        throw ScriptError(what + " must be a whole number, not " + common::printable(token.value));
    if (ec == std::errc::result_out_of_range || value < low || value > high)
        throw ScriptError(what + " must be " + range + "; " + common::printable(token.value) + " is out of range");
    return value;
}

std::int32_t parseInt32(const ScriptToken& token, const std::string& what)
{
    using Limits = std::numeric_limits<std::int32_t>;
    static const std::string range =
        "a whole number from " + std::to_string(Limits::min()) + " to " + std::to_string(Limits::max());
    return static_cast<std::int32_t>(parseWhole(token, what, Limits::min(), Limits::max(), range));
}

// The reference points into args and lasts only as long as they do.
const std::string& plainWord(const ScriptArgs& args, std::size_t i, const char* what)
{
    if (args[i].isText)
        throw ScriptError(std::string(what) + " must be a plain word, not a TEXT");
    return args[i].value;
}

const std::string& nativeFunction(const ScriptArgs& args, std::size_t i)
{
    const std::string& name = plainWord(args, i, "FN");
    const auto& signatures = services::nativeSignatures();
    if (std::none_of(signatures.begin(), signatures.end(), [&](const auto& s) { return s.function == name; }))
        throw ScriptError("no native function is named \"" + common::printable(name) + "\"");
    return name;
}

engine::WireValue parseWireValue(const ScriptToken& token)
{
    // Tested first so that a quoted "true" or "null" stays a text; only the bare words become a
    // flag or an absent text.
    if (token.isText)
        return engine::Text(token.value);
    if (token.value == "true" || token.value == "false")
        return token.value == "true";
    if (token.value == "null")
        return engine::Text();
    return parseInt32(token, "VALUE");
}

engine::WireArgs parseBridgeArgs(const BridgeCall& call, const ScriptArgs& args)
{
    // The loop below indexes args by the operation's own kinds, so the counts must match before it
    // starts.
    if (args.size() != call.args.size())
        throw ScriptError(std::string(call.op) + " takes " + std::to_string(call.args.size()) + " argument(s)");
    engine::WireArgs wire;
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        const ScriptToken& t = args[i];
        const std::string what = "argument " + std::to_string(i + 1);
        switch (call.args[i]) {
        case services::WireKind::Int:
            wire.emplace_back(parseInt32(t, what));
            break;
        case services::WireKind::Text:
            // A quoted "null" is the four-letter text, a bare null the absent one.
            if (!t.isText && t.value != "null")
                throw ScriptError(what + " must be a TEXT or null");
            wire.emplace_back(t.isText ? engine::Text(t.value) : engine::Text());
            break;
        case services::WireKind::Flag:
            if (t.isText || (t.value != "true" && t.value != "false"))
                throw ScriptError(what + " must be true or false");
            wire.emplace_back(t.value == "true");
            break;
        }
    }
    return wire;
}

std::string keyWords(std::string_view between, std::string_view beforeLast)
{
    std::string words;
    for (const game::KeyName& key : game::kKeyNames) {
        // The separator goes before each word but the first, so beforeLast is due on reaching the
        // last entry. That entry is known by its address, which is why the loop must take keys by
        // reference.
        if (!words.empty())
            words += &key == &game::kKeyNames[std::size(game::kKeyNames) - 1] ? beforeLast : between;
        words += key.word;
    }
    return words;
}

}  // namespace script
