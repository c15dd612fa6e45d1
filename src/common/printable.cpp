/*
 * Makes text fit to quote in a message: it steps through the text by UTF-8 sequences, copies what
 * can be shown, writes the rest as \xNN and stops once the count of characters written reaches the
 * limit.
 */
#include "common/printable.h"

#include "common/utf8.h"

#include <cstdint>

namespace common {

namespace {

// C0 controls, DEL, and the C1 controls U+0080 to U+009F.
bool isControl(std::string_view sequence)
{
    const auto lead = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1)
        return lead < 0x20 || lead == 0x7F;
    // In UTF-8 the C1 controls are C2 80 to C2 9F; C2 A0, the no-break space, is let through.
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
        // Checked before a sequence is added: text that just fills the limit gets no dots, while
        // an escape may run past it, as 79 plus the 8 of a two-byte control makes 87.
        if (characters >= mostCharacters)
            return out + "...";
        const std::size_t length = utf8::wellFormedLength(text.substr(i));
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

}  // namespace common
