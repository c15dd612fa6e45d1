#include "platform/printable.h"

#include "platform/utf8.h"

#include <cstdint>

namespace platform {

namespace {

// The length of the well-formed UTF-8 sequence at the start of text, or 0 when there is none.
std::size_t sequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;  // the range of the second byte, narrower after some leads
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!utf8::isContinuation(text[i]))
            return 0;
    }
    return length;
}

// C0 controls, DEL, and the C1 controls U+0080 to U+009F.
bool isControl(std::string_view sequence)
{
    const auto lead = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1)
        return lead < 0x20 || lead == 0x7F;
    return lead == 0xC2 && static_cast<unsigned char>(sequence[1]) < 0xA0;
}

void appendEscaped(std::string& out, std::string_view bytes)
{
    constexpr char kHex[] = "0123456789abcdef";
    for (const char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        out += "\\x";
        out += kHex[b >> 4];
        out += kHex[b & 0x0F];
    }
}

}  // namespace

std::string printable(std::string_view text) { return printable(text, kPrintableLength); }

std::string printable(std::string_view text, std::size_t mostCharacters)
{
    std::string out;
    std::size_t characters = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (characters >= mostCharacters)
            return out + "...";
        const std::size_t length = sequenceLength(text.substr(i));
        const std::string_view sequence = text.substr(i, length ? length : 1);
        if (length == 0 || isControl(sequence)) {
            appendEscaped(out, sequence);
            characters += 4 * sequence.size();
        } else {
            out += sequence;
            ++characters;
        }
        i += sequence.size();
    }
    return out;
}

}  // namespace platform
