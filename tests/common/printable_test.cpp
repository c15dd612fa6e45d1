/*
 * Checks that printable() leaves valid text of any script alone, writes control characters and
 * broken UTF-8 bytes as \xNN escapes, and ends with "..." what would show more than 80 characters.
 */
#include "common/printable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using common::printable;

TEST(Printable, EscapesWhatCannotBeReadAndCutsWhatIsLong)
{
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"q7_btn", "q7_btn"},
        {"Символ1_1 ✓", "Символ1_1 ✓"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"tab\there\r\n\x7f", "tab\\x09here\\x0d\\x0a\\x7f"},
        {"\xc2\x85", "\\xc2\\x85"},                    // a C1 control
        {"\xff\xfe", "\\xff\\xfe"},                    // bytes no UTF-8 text has
        {"\xc3", "\\xc3"},                             // a sequence cut short
        {"\xe0\x80\xaf", "\\xe0\\x80\\xaf"},           // an overlong form
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},           // a surrogate
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // beyond U+10FFFF
        {std::string(80, 'x'), std::string(80, 'x')},
        {std::string(81, 'x'), std::string(80, 'x') + "..."},
        {std::string(200, '\x01'),
         [] {
             // The limit applies to what is shown: each \x01 becomes four characters, so 20 of the
             // 200 fill the 80.
             std::string twenty;
             for (int i = 0; i < 20; ++i)
                 twenty += "\\x01";
             return twenty + "...";
         }()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(printable(c.text), c.shown) << "text of " << c.text.size() << " bytes";
    std::string letters;  // characters are counted, not bytes
    for (int i = 0; i < 100; ++i)
        letters += "ж";
    // Each letter is two bytes, so 80 characters are the first 160 bytes; a cut at 80 bytes would
    // keep 40 letters.
    EXPECT_EQ(printable(letters), letters.substr(0, 2 * 80) + "...");
}

}  // namespace
