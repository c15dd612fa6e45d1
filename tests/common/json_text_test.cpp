// The game's JSON string literals are the bytes that the JSON library would write, escapes and
// replacement characters alike, so that traces and scripts read the same whichever writes them.
#include "common/json_text.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using common::jsonList;
using common::jsonQuoted;

std::string libraryQuoted(const std::string& text)
{
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

TEST(JsonText, EscapesWhatJsonNeedsAndReplacesWhatIsNotUtf8)
{
    struct Case {
        std::string text;
        std::string literal;
    };
    const Case cases[] = {
        {"", R"("")"},
        {"Символ1_1 ✓ 🚪", "\"Символ1_1 ✓ 🚪\""},
        {"say \"hi\" \\ /", R"("say \"hi\" \\ /")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\0\x01\x1f\x7f", 4), "\"\\u0000\\u0001\\u001f\x7f\""},
        {"\xc2\x85", "\"\xc2\x85\""},  // a C1 control is a character
        {"a\xff"
         "b",
         "\"a\xEF\xBF\xBD"
         "b\""},  // a byte no UTF-8 text has
        {"\xe2\x82"
         "A",
         "\"\xEF\xBF\xBD"
         "A\""},                                                       // cut short: one character
        {"\xe2\x82", "\"\xEF\xBF\xBD\""},                              // cut short at the end
        {"\xe0\x80\xaf", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // an overlong form: no start
        {"\xed\xa0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // a surrogate
        {"\xf0\x9f\x9a", "\"\xEF\xBF\xBD\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(jsonQuoted(c.text), c.literal) << "text of " << c.text.size() << " bytes";
        EXPECT_EQ(jsonQuoted(c.text), libraryQuoted(c.text)) << "text of " << c.text.size() << " bytes";
    }
}

TEST(JsonText, SameBytesAsTheJsonLibraryForAnyBytes)
{
    // Bytes drawn mostly from those where UTF-8 breaks: leads, continuations and controls.
    const std::string alphabet = std::string("\x00\x1f\"\\aZ\x7f\x80\x8f\x90\x9f\xa0\xbf\xc0\xc1\xc2\xdf\xe0\xe1\xed"
                                             "\xee\xef\xf0\xf1\xf4\xf5\xfe\xff",
                                             28);
    std::mt19937 random(23);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 12);
    for (int run = 0; run < 20000; ++run) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += alphabet[pick(random)];
        ASSERT_EQ(jsonQuoted(text), libraryQuoted(text)) << "run " << run;
    }
}

TEST(JsonText, AListIsAnArrayOfTheQuotedTexts)
{
    EXPECT_EQ(jsonList({}), "[]");
    EXPECT_EQ(jsonList({"a \"b\"", "", "\n"}), R"(["a \"b\"","","\n"])");
}

}  // namespace
