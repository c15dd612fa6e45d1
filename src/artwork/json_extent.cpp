#include "artwork/json_extent.h"

#include <algorithm>
#include <array>

namespace artwork {

std::size_t mostJsonValues(std::string_view text)
{
    // Bytes inside strings count too, which only loosens the bound; in exchange the loop has no
    // state, and the compiler makes it a vector loop. It counts in bytes, a lane for each byte
    // of a run of 32, over stretches short enough that no lane overflows: counting in a wider
    // type would make the vector loop widen every byte.
    constexpr std::size_t kLanes = 32;
    constexpr std::size_t kStretch = kLanes * 255;
    const auto isMark = [](char c) { return static_cast<unsigned char>((c == ',') | ((c | 0x20) == '{')); };
    std::size_t marks = 0;
    std::size_t at = 0;
    while (text.size() - at >= kLanes) {
        const std::size_t end = at + std::min(kStretch, (text.size() - at) / kLanes * kLanes);
        std::array<unsigned char, kLanes> lanes{};
        for (; at < end; at += kLanes) {
            for (std::size_t lane = 0; lane < kLanes; ++lane)
                lanes[lane] = static_cast<unsigned char>(lanes[lane] + isMark(text[at + lane]));
        }
        for (const unsigned char count : lanes)
            marks += count;
    }
    for (; at < text.size(); ++at)
        marks += isMark(text[at]);
    return marks + 1;
}

JsonExtent measureJson(std::string_view text, std::size_t depthLimit, std::size_t valueLimit)
{
    // Each value is the whole text, the first item of an array or object that is not empty, or
    // follows a comma: counting those counts values without telling keys from strings.
    JsonExtent extent;
    std::size_t open = 0;
    bool anyValue = false;
    bool justOpened = false;  // the last byte outside a string that is not blank opened a container
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            continue;
        if (!anyValue) {
            anyValue = true;
            extent.values = 1;
        }
        if (justOpened && c != ']' && c != '}')
            ++extent.values;
        justOpened = false;
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            justOpened = true;
            if (++open > extent.depth)
                extent.depth = open;
            break;
        case ']':
        case '}':
            if (open > 0)
                --open;
            break;
        case ',':
            ++extent.values;
            break;
        default:
            break;
        }
        if (extent.depth > depthLimit || extent.values > valueLimit)
            break;
    }
    return extent;
}

}  // namespace artwork
