// Each signal that asks a terminal session to stop ends it cleanly, once, whenever it lands: exit
// code 0 and the record closed with the time up to the signal. The test sends the one signal to
// the game itself (a wrapper such as timeout would send a second one to the whole group, and a
// second signal ends the game at once by design).
#include "support/child_process.h"
#include "support/own_temp_path.h"
#include "support/run_binary.h"
#include "support/run_script.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// `escape --text --record RECORD` with its standard input a pipe that this test holds open, so
// that only what the test does ends the session.
class TextGameOnAHeldPipe {
public:
    TextGameOnAHeldPipe(const std::string& record, const std::string& errors)
    {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            throw std::system_error(errno, std::generic_category(), "pipe2");
        input_ = ends[1];
        game_.emplace(std::vector<std::string>{ESCAPE_BINARY, "--text", "--record", record}, xvfb_test::environment({}),
                      errors, -1, ends[0]);
        close(ends[0]);
    }
    ~TextGameOnAHeldPipe() { close(input_); }
    TextGameOnAHeldPipe(const TextGameOnAHeldPipe&) = delete;
    TextGameOnAHeldPipe& operator=(const TextGameOnAHeldPipe&) = delete;

    // Whether the greeting came within 20 s: the game catches its signals before it greets.
    bool greeted()
    {
        for (int i = 0; i < 400 && game_->lines().empty(); ++i)
            game_->drain(50ms);
        return !game_->lines().empty();
    }
    xvfb_test::Child& game() { return *game_; }
    int input() const { return input_; }

private:
    int input_ = -1;
    std::optional<xvfb_test::Child> game_;
};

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
        // Only the signal can end the session.
        TextGameOnAHeldPipe held(record, errors);
        ASSERT_TRUE(held.greeted()) << stop.name << ": no greeting in 20 s";
        kill(held.game().pid(), stop.signal);
        EXPECT_EQ(held.game().waitForExit(20s), std::optional<int>(0))
            << stop.name << "; errors: " << script_test::readWholeFile(errors);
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
    TextGameOnAHeldPipe held(record, errors);
    ASSERT_TRUE(held.greeted()) << "no greeting in 20 s";
    held.game().closeOutput();
    ASSERT_EQ(write(held.input(), "help\n", 5), 5);
    EXPECT_EQ(held.game().waitForExit(20s), std::optional<int>(2)) << "killed by SIGPIPE, or it went on";
    EXPECT_EQ(script_test::readWholeFile(errors), "escape: cannot write the game's lines to standard output\n");
    const auto lines = script_test::lines(script_test::readWholeFile(record));
    ASSERT_GE(lines.size(), 2u) << "the record is cut off or empty";
    EXPECT_EQ(lines.back().rfind("wait ", 0), 0u)
        << "the record ends with the time up to the end, not " << lines.back();
}

}  // namespace
