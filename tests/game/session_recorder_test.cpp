// The record of a session: the driver's commands with the game time between them.
#include "game/session_recorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

using game::SessionRecorder;
using namespace std::chrono_literals;

namespace {

TEST(SessionRecorder, WritesWaitsInWholeMillisecondsThenTheCommands)
{
    std::ostringstream out;
    SessionRecorder recorder(out);
    recorder.press(1042ms, "q_btn");
    recorder.release(1042ms, "q_btn");
    recorder.press(2000ms, "w70_btn");
    recorder.release(2100ms, std::nullopt);
    recorder.key(2100ms, engine::Key::Back);
    recorder.text(2500ms, "txtPas10", "", "31\"6\\\n");
    recorder.end(2500ms + 2h + 7ms + 999us);  // what is left of a millisecond is not waited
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
        recorder.text(0ms, "f", c.before, c.after);
        const std::string heading = "# A recorded session; replay it with: escape --script FILE\n";
        EXPECT_EQ(out.str(), heading + c.lines) << c.what;
    }
}

}  // namespace
