// Stepping through UTF-8 text by characters, for code that cuts, counts or deletes text without
// splitting a character. The stepping trusts the text to be UTF-8 and does not check it;
// wellFormedLength and withInvalidReplaced are for text that came from outside.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace common::utf8 {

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

namespace detail {

// What a sequence that starts with `lead` must be: its length (0: no sequence starts so) and the
// range of its second byte, narrower after some leads; the bytes after the second are any
// continuation bytes.
struct SequenceRule {
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
};

constexpr SequenceRule ruleOf(unsigned char lead)
{
    if (lead < 0x80)
        return {1};
    if (lead >= 0xC2 && lead <= 0xDF)
        return {2};
    if (lead >= 0xE0 && lead <= 0xEF)  // no overlong forms, no surrogates
        return {3, static_cast<unsigned char>(lead == 0xE0 ? 0xA0 : 0x80),
                static_cast<unsigned char>(lead == 0xED ? 0x9F : 0xBF)};
    if (lead >= 0xF0 && lead <= 0xF4)  // nothing beyond U+10FFFF
        return {4, static_cast<unsigned char>(lead == 0xF0 ? 0x90 : 0x80),
                static_cast<unsigned char>(lead == 0xF4 ? 0x8F : 0xBF)};
    return {};
}

// How many bytes at the start of text follow the rule of its first byte, at most its length.
constexpr std::size_t bytesFollowingRule(std::string_view text, const SequenceRule& rule)
{
    if (text.empty() || rule.length == 0)
        return 0;
    std::size_t i = 1;
    if (i < rule.length && i < text.size()) {
        const auto second = static_cast<unsigned char>(text[1]);
        if (second < rule.low || second > rule.high)
            return i;
        ++i;
    }
    while (i < rule.length && i < text.size() && isContinuation(text[i]))
        ++i;
    return i;
}

}  // namespace detail

// The length of the well-formed UTF-8 sequence at the start of text, or 0 when there is none
// (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF, or cut short).
constexpr std::size_t wellFormedLength(std::string_view text)
{
    if (text.empty())
        return 0;
    const detail::SequenceRule rule = detail::ruleOf(static_cast<unsigned char>(text[0]));
    const std::size_t following = detail::bytesFollowingRule(text, rule);
    return rule.length != 0 && following == rule.length ? rule.length : 0;
}

// Where text starts with no well-formed sequence: the length of what starts one but breaks off
// (a lead byte and the bytes that fit after it), or 1 for a byte that starts none; text is not
// empty. Each such stretch is one broken character, which a replacement character stands for.
constexpr std::size_t brokenSequenceLength(std::string_view text)
{
    const std::size_t following = detail::bytesFollowingRule(text, detail::ruleOf(static_cast<unsigned char>(text[0])));
    return following == 0 ? 1 : following;
}

// The text with each byte that starts no well-formed sequence written as U+FFFD.
inline std::string withInvalidReplaced(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = wellFormedLength(text.substr(i));
        out += length ? text.substr(i, length) : std::string_view("\xEF\xBF\xBD");
        i += length ? length : 1;
    }
    return out;
}

}  // namespace common::utf8
