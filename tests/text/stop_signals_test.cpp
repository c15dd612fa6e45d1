// Each signal that asks a terminal session to stop ends it cleanly, once, whenever it lands: exit
// code 0 and the record closed with the time up to the signal. The test sends the one signal to
// the game itself (a wrapper such as timeout would send a second one to the whole group, and a
// second signal ends the game at once by design).
#include "support/child_process.h"
#include "support/own_temp_path.h"
#include "support/run_binary.h"
#include "support/run_script.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

struct Stop {
    int signal;
    const char* name;
};

TEST(StopSignals, EachStopSignalEndsTheSessionWithItsRecordClosed)
{
    const Stop stops[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}, {SIGQUIT, "SIGQUIT"}};
    for (const Stop& stop : stops) {
        const std::string record = testing_support::ownTempPath(std::string("stop_record_") + stop.name + ".txt");
        const std::string errors = testing_support::ownTempPath("stop_errors.txt");
        // Standard input is a pipe that this test holds open: only the signal can end the session.
        int input[2];
        ASSERT_EQ(pipe2(input, O_CLOEXEC), 0);
        xvfb_test::Child game({ESCAPE_BINARY, "--text", "--record", record}, xvfb_test::environment({}), errors, -1,
                              input[0]);
        close(input[0]);
        // The greeting comes once the signals are caught.
        for (int i = 0; i < 400 && game.lines().empty(); ++i)
            game.drain(50ms);
        ASSERT_FALSE(game.lines().empty()) << stop.name << ": no greeting in 20 s";
        kill(game.pid(), stop.signal);
        EXPECT_EQ(game.waitForExit(20s), std::optional<int>(0))
            << stop.name << "; errors: " << script_test::readWholeFile(errors);
        close(input[1]);
        const auto lines = script_test::lines(script_test::readWholeFile(record));
        ASSERT_GE(lines.size(), 2u) << stop.name;
        EXPECT_EQ(lines.back().rfind("wait ", 0), 0u)
            << stop.name << ": the record ends with the time up to the signal, not " << lines.back();
    }
}

TEST(StopSignals, AReaderThatGoesAwayEndsTheSessionInOneLineWithExitTwoAndItsRecordClosed)
{
    // `escape --text --record FILE | head`: once the greeting has come the test stops reading,
    // and a line typed makes the game write again, to a pipe that nobody reads.
    const std::string record = testing_support::ownTempPath("reader_gone_record.txt");
    const std::string errors = testing_support::ownTempPath("reader_gone_errors.txt");
    int input[2];
    ASSERT_EQ(pipe2(input, O_CLOEXEC), 0);
    xvfb_test::Child game({ESCAPE_BINARY, "--text", "--record", record}, xvfb_test::environment({}), errors, -1,
                          input[0]);
    close(input[0]);
    for (int i = 0; i < 400 && game.lines().empty(); ++i)
        game.drain(50ms);
    ASSERT_FALSE(game.lines().empty()) << "no greeting in 20 s";
    game.closeOutput();
    ASSERT_EQ(write(input[1], "help\n", 5), 5);
    EXPECT_EQ(game.waitForExit(20s), std::optional<int>(2)) << "killed by SIGPIPE, or it went on";
    close(input[1]);
    EXPECT_EQ(script_test::readWholeFile(errors), "escape: cannot write the game's lines to standard output\n");
    const auto lines = script_test::lines(script_test::readWholeFile(record));
    ASSERT_GE(lines.size(), 2u) << "the record is cut off or empty";
    EXPECT_EQ(lines.back().rfind("wait ", 0), 0u)
        << "the record ends with the time up to the end, not " << lines.back();
}

}  // namespace
