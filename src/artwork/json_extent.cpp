#include "artwork/json_extent.h"

namespace artwork {

std::size_t mostJsonValues(std::string_view text)
{
    // Bytes inside strings count too, which only loosens the bound; in exchange the loop has no
    // state, and the compiler makes it a vector loop.
    std::size_t marks = 0;
    for (const char c : text)
        marks += static_cast<std::size_t>((c == ',') | (c == '[') | (c == '{'));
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
