/*
 * Turns text into JSON string literals by walking it one UTF-8 sequence at a time: single bytes go
 * through the escaping, longer well-formed sequences are copied whole, and a broken one is
 * replaced.
 */
#include "common/json_text.h"

#include "common/utf8.h"

namespace common {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

void appendEscaped(std::string& out, char c)
{
    constexpr char kHex[] = "0123456789abcdef";
    switch (c) {
    case '"':
        out += "\\\"";
        return;
    case '\\':
        out += "\\\\";
        return;
    case '\b':
        out += "\\b";
        return;
    case '\f':
        out += "\\f";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    default:
        break;
    }
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20) {
        out += c;
        return;
    }
    out += "\\u00";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

}  // namespace

std::string jsonQuoted(std::string_view text)
{
    std::string out = "\"";
    out.reserve(text.size() + 2);
    std::size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        const std::size_t length = utf8::wellFormedLength(rest);
        if (length == 1) {
            appendEscaped(out, text[i]);
        } else if (length > 1) {
            out += rest.substr(0, length);
        } else {
            out += kReplacement;
        }
        // A broken stretch is at least one byte long, so the loop always moves on: E2 82 before an
        // A gives one U+FFFD and skips two bytes.
        i += length ? length : utf8::brokenSequenceLength(rest);
    }
    return out + "\"";
}

std::string jsonList(const std::vector<std::string>& texts)
{
    std::string out = "[";
    for (const std::string& text : texts)
        out += (out.size() > 1 ? "," : "") + jsonQuoted(text);
    return out + "]";
}

}  // namespace common
