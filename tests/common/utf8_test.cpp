// Stepping by characters never lands inside one: texts of one-, two-, three- and four-byte
// characters, stepped from every byte.
#include "common/utf8.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

using namespace common::utf8;

// "aé€😀b": characters start at bytes 0, 1, 3, 6 and 10; 11 bytes in all.
constexpr std::string_view kMixed = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"
                                    "b";

TEST(Utf8, CharacterStartAndNextCharacterStopOnlyAtTheStartsOfCharacters)
{
    const std::vector<std::size_t> startOf{0, 1, 1, 3, 3, 3, 6, 6, 6, 6, 10, 11, 11};
    const std::vector<std::size_t> nextOf{1, 3, 3, 6, 6, 6, 10, 10, 10, 10, 11};
    for (std::size_t at = 0; at < startOf.size(); ++at)
        EXPECT_EQ(characterStart(kMixed, at), startOf[at]) << "from byte " << at;
    for (std::size_t at = 0; at < nextOf.size(); ++at)
        EXPECT_EQ(nextCharacter(kMixed, at), nextOf[at]) << "from byte " << at;
    EXPECT_EQ(characterCount(kMixed), 5u);
    EXPECT_EQ(characterCount(""), 0u);
    EXPECT_EQ(characterStart("", 0), 0u);
}

}  // namespace
