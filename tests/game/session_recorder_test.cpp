// The record of a session: the driver's commands with the game time between them.
#include "game/session_recorder.h"

#include <gtest/gtest.h>

#include <sstream>

using game::SessionRecorder;

namespace {

TEST(SessionRecorder, WritesWaitsInWholeMillisecondsThenTheCommands)
{
    std::ostringstream out;
    SessionRecorder recorder(out);
    recorder.press(1'042'000, "q_btn");
    recorder.release(1'042'000, "q_btn");
    recorder.press(2'000'000, "w70_btn");
    recorder.release(2'100'000, std::nullopt);
    recorder.key(2'100'000, engine::Key::Back);
    recorder.text(2'500'000, "txtPas10", "", "31\"6\\\n");
    recorder.end(2'500'000 + 2LL * 3600 * 1'000'000 + 7000);
    EXPECT_EQ(out.str(), "# A recorded session; replay it with: escape --script FILE\n"
                         "wait 1042\npress q_btn\nrelease q_btn\n"
                         "wait 958\npress w70_btn\n"
                         "wait 100\nrelease\nkey back\n"
                         "wait 400\ntype txtPas10 \"31\\\"6\\\\\\n\"\n"
                         "wait 3600000\nwait 3600000\nwait 7\n");
}

// A field's edit is written as what it changed: the characters taken off the end and those put
// on it, whole characters however many bytes they take; a text that keeps nothing is written whole.
TEST(SessionRecorder, WritesAFieldsEditAsWhatItChanged)
{
    struct Case {
        const char* what;
        std::string before, after, lines;
    };
    const Case cases[] = {
        {"a key typed", "316", "3169", "insert f \"9\"\n"},
        {"Backspace", "3169", "316", "delete f 1\n"},
        {"a word corrected in the middle", "31x907", "316907", "delete f 4\ninsert f \"6907\"\n"},
        {"a character of two bytes replaced by another with the same first byte", "3\u00e9", "3\u00e8",
         "delete f 1\ninsert f \"\u00e8\"\n"},
        {"an emoji deleted", "3\U0001F600", "3", "delete f 1\n"},
        {"the first text of an empty field", "", "31", "type f \"31\"\n"},
        {"a paste over everything", "123", "316907", "type f \"316907\"\n"},
        {"everything deleted", "31", "", "type f \"\"\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        SessionRecorder recorder(out);
        recorder.text(0, "f", c.before, c.after);
        const std::string heading = "# A recorded session; replay it with: escape --script FILE\n";
        EXPECT_EQ(out.str(), heading + c.lines) << c.what;
    }
}

}  // namespace
