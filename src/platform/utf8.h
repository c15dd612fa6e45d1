// Stepping through UTF-8 text by characters, for code that cuts, counts or deletes text without
// splitting a character. It trusts the text to be UTF-8 and does not check it (printable.h
// does that for messages).
#pragma once

#include <cstddef>
#include <string_view>

namespace platform::utf8 {

// The bytes after the first of a character look like 10xxxxxx.
constexpr bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Where the character that holds text[at] starts; text.size() when at is at or past the end.
constexpr std::size_t characterStart(std::string_view text, std::size_t at)
{
    if (at >= text.size())
        return text.size();
    while (at > 0 && isContinuation(text[at]))
        --at;
    return at;
}

// Where the character after the one that starts at text[at] starts.
constexpr std::size_t nextCharacter(std::string_view text, std::size_t at)
{
    ++at;
    while (at < text.size() && isContinuation(text[at]))
        ++at;
    return at;
}

constexpr std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char byte : text)
        count += isContinuation(byte) ? 0 : 1;
    return count;
}

}  // namespace platform::utf8
