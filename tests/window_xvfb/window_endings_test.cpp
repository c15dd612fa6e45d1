// Every way the window can be ended from outside ends it as the game's own endings do: the
// session's record closed with the time up to then, one line at most, and the exit code that
// says whether it was asked for (a stop signal: 0) or not (a lost display or window: 2).
#include "support/child_process.h"
#include "support/own_temp_path.h"
#include "support/run_binary.h"
#include "support/run_script.h"
#include "support/virtual_display.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

using namespace xvfb_test;

namespace {

struct Ending {
    const char* what;
    std::function<void(VirtualDisplay&, Child&, const std::string& window)> end;
    int exitCode;
    std::string told;  // the whole of standard error
};

TEST(WindowEndings, EachEndingFromOutsideClosesTheRecordAndSaysAtMostOneLine)
{
    SKIP_WITHOUT_VIRTUAL_DISPLAY();
    const auto signal = [](int number) {
        return [number](VirtualDisplay&, Child& game, const std::string&) { kill(game.pid(), number); };
    };
    const Ending endings[] = {
        {"SIGTERM", signal(SIGTERM), 0, ""},
        {"SIGINT", signal(SIGINT), 0, ""},
        {"SIGHUP", signal(SIGHUP), 0, ""},
        {"SIGQUIT", signal(SIGQUIT), 0, ""},
        {"the window destroyed by another program",
         [](VirtualDisplay& display, Child&, const std::string& window) { display.xdotool("windowclose " + window); },
         2, "escape: the window was destroyed from outside the game\n"},
        {"the display gone", [](VirtualDisplay& display, Child&, const std::string&) { display.stop(); }, 2,
         "escape: lost the connection to the display\n"},
    };
    for (const Ending& ending : endings) {
        VirtualDisplay display;
        const std::string record = testing_support::ownTempPath("window_ending_record.txt");
        const std::string errors = testing_support::ownTempPath("window_ending_errors.txt");
        Child game({ESCAPE_BINARY, "--size", "360x640", "--mute", "--trace", "--record", record}, display.environment(),
                   errors);
        ASSERT_TRUE(game.waitForLine("enter 2", 20s)) << ending.what << script_test::readWholeFile(errors);
        std::string window = display.xdotool("search --sync --name '^Escape$'");
        window = window.substr(0, window.find('\n'));
        ending.end(display, game, window);
        EXPECT_EQ(game.waitForExit(20s), std::optional<int>(ending.exitCode)) << ending.what;
        EXPECT_EQ(afterRendererLine(script_test::readWholeFile(errors)), ending.told) << ending.what;
        const auto lines = script_test::lines(script_test::readWholeFile(record));
        ASSERT_FALSE(lines.empty()) << ending.what;
        EXPECT_EQ(lines.back().rfind("wait ", 0), 0u) << ending.what << ": the record ends on " << lines.back();
    }
}

}  // namespace
