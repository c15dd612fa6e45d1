// Text as a JSON string literal, the one way the game writes one: in traces, in scripts, in the
// terminal and in messages about the artwork.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace common {

// Quotes, backslashes and control characters below U+0020 escaped (\b \f \n \r \t, the others as
// \u00xx); every other character as it is. Bytes that are not UTF-8 are written as U+FFFD, one
// for each broken character (utf8::brokenSequenceLength), so that the literal is always valid.
std::string jsonQuoted(std::string_view text);
// The texts as a JSON array of such literals.
std::string jsonList(const std::vector<std::string>& texts);

}  // namespace common
