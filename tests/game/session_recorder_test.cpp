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
    recorder.text(2'500'000, "txtPas10", "31\"6\\\n");
    recorder.end(2'500'000 + 2LL * 3600 * 1'000'000 + 7000);
    EXPECT_EQ(out.str(), "# A recorded session; replay it with: escape --script FILE\n"
                         "wait 1042\npress q_btn\nrelease q_btn\n"
                         "wait 958\npress w70_btn\n"
                         "wait 100\nrelease\nkey back\n"
                         "wait 400\ntype txtPas10 \"31\\\"6\\\\\\n\"\n"
                         "wait 3600000\nwait 3600000\nwait 7\n");
}

}  // namespace
