/*
 * Checks the table of props as a whole, its numbers, class names and end frames, and then the
 * names made from a prop's number and the way back from a button's name to its row. The figures
 * and lists are written out here, so a change to the table's data has to be matched in them.
 */
#include "props/prop_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

using props::propTable;

// Keeps the table's order, which the lists compared below rely on. The condition is a plain
// function pointer, so a lambda passed here can capture nothing.
std::vector<std::string_view> classesWhere(bool (*keep)(const props::PropRow&))
{
    std::vector<std::string_view> classes;
    for (const auto& row : propTable()) {
        if (keep(row))
            classes.push_back(row.className);
    }
    return classes;
}

TEST(PropTable, Numbers1To252And587EachOnceInOrder)
{
    std::vector<int> expected(252);
    std::iota(expected.begin(), expected.end(), 1);
    expected.push_back(587);

    std::vector<int> numbers;
    for (const auto& row : propTable())
        numbers.push_back(row.number);
    EXPECT_EQ(numbers, expected);
}

TEST(PropTable, ClassNamesAreDistinctSymbolNames)
{
    const std::regex form("Символ[0-9]+_[0-9]+");
    std::vector<std::string> names;
    for (const auto& row : propTable()) {
        names.emplace_back(row.className);
        EXPECT_TRUE(std::regex_match(names.back(), form)) << "prop " << row.number << ": " << row.className;
    }
    // Sorting brings equal names side by side, the only place adjacent_find looks.
    std::sort(names.begin(), names.end());
    const auto repeated = std::adjacent_find(names.begin(), names.end());
    // The message is built only when the check fails, so the end iterator is never dereferenced.
    EXPECT_TRUE(repeated == names.end()) << "repeated class " << *repeated;
}

TEST(PropTable, EndFrameFigures)
{
    int withEnd = 0, veryShort = 0, typical = 0, long100 = 0;
    const props::PropRow* longest = nullptr;
    for (const auto& row : propTable()) {
        if (!row.endFrame)
            continue;
        const int end = *row.endFrame;
        EXPECT_GE(end, 2) << "prop " << row.number;
        EXPECT_LE(end, 199) << "prop " << row.number;
        ++withEnd;
        // A comparison adds 1 or 0. Ends of 4 to 18 and of 36 to 99 fall in no group: 250 - 26 -
        // 133 - 19 = 72 rows.
        veryShort += end <= 3;
        typical += end >= 19 && end <= 35;
        long100 += end >= 100;
        // Only a row with an end frame gets here, so longest always has one to read; on a tie the
        // earlier row stays.
        if (!longest || end > *longest->endFrame)
            longest = &row;
    }
    EXPECT_EQ(withEnd, 250);
    EXPECT_EQ(veryShort, 26);
    EXPECT_EQ(typical, 133);
    EXPECT_EQ(long100, 19);
    ASSERT_NE(longest, nullptr);
    EXPECT_EQ(*longest->endFrame, 199);
    EXPECT_EQ(longest->className, "Символ73_183");
    EXPECT_EQ(props::buttonName(longest->number), "w43_btn");

    EXPECT_EQ(classesWhere([](const props::PropRow& r) { return r.endFrame == 2; }),
              (std::vector<std::string_view>{"Символ64_152", "Символ148_454", "Символ186_573", "Символ194_597"}));
    // These three and the 250 with an end frame make up the 253 rows.
    EXPECT_EQ(classesWhere([](const props::PropRow& r) { return !r.endFrame; }),
              (std::vector<std::string_view>{"Символ180_555", "Символ250_744", "Символ251_748"}));
}

TEST(PropNames, ButtonAndHandlerAreNamedAfterTheNumber)
{
    EXPECT_EQ(props::buttonName(70), "w70_btn");
    EXPECT_EQ(props::handlerName(70), "w70F");
    EXPECT_EQ(props::buttonName(587), "w587_btn");
    EXPECT_EQ(props::handlerName(1), "w1F");
}

TEST(FindPropByButton, FindsEveryPropByItsOwnButton)
{
    for (const auto& row : propTable()) {
        // Compares addresses: the lookup must give the table's own row, not an equal copy.
        EXPECT_EQ(props::findPropByButton(props::buttonName(row.number)), &row) << "prop " << row.number;
    }
}

TEST(FindPropByButton, RejectsNamesOfNoProp)
{
    // The numbers border on the gaps in the table. "w070_btn" and "w+70_btn" could both be read as
    // 70, yet only the exact spelling buttonName gives may match.
    for (std::string_view name : {"", "w0_btn", "w253_btn", "w586_btn", "w588_btn", "w070_btn", "w+70_btn", "w70_btn ",
                                  "w70", "w70F", "q70_btn", "W70_btn", "w_btn"}) {
        EXPECT_EQ(props::findPropByButton(name), nullptr) << "button '" << name << "'";
    }
}

}  // namespace
