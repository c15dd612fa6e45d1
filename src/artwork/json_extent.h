// How deep a JSON text nests and how many values it holds, found by passes over the bytes that
// need no parser's document, so that a text beyond the limits costs no more memory than the text
// itself.
#pragma once

#include <cstddef>
#include <string_view>

namespace artwork {

struct JsonExtent {
    std::size_t depth = 0;   // arrays and objects open at once, at the most
    std::size_t values = 0;  // every array, object, string, number, true, false and null, keys not
};

// A bound on `values` that a text cannot pass, found much faster than measureJson: every value
// but the whole text is the first item of an array or object, or follows a comma.
std::size_t mostJsonValues(std::string_view text);

// Exact for valid JSON; for other text a bound that a parser would reach before it failed.
// Stops counting as soon as either figure passes its limit (the figures then just pass it).
JsonExtent measureJson(std::string_view text, std::size_t depthLimit, std::size_t valueLimit);

}  // namespace artwork
