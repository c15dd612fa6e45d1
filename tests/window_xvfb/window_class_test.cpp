// The window's class is the game's id, the name of its desktop file and that file's
// StartupWMClass, so that a desktop puts the running game under its menu entry and icon.
#include "support/child_process.h"
#include "support/own_temp_path.h"
#include "support/run_binary.h"
#include "support/virtual_display.h"

#include <gtest/gtest.h>

using namespace xvfb_test;
using namespace std::chrono_literals;

namespace {

TEST(WindowClass, IsTheGamesId)
{
    SKIP_WITHOUT_VIRTUAL_DISPLAY();
    VirtualDisplay display;
    const std::string errors = testing_support::ownTempPath("window_class_errors.txt");
    Child game({ESCAPE_BINARY, "--size", "360x640", "--mute", "--trace"}, display.environment(), errors);
    ASSERT_TRUE(game.waitForLine("enter 2", 20s)) << script_test::readWholeFile(errors);
    std::string byName = display.xdotool("search --sync --name '^Escape$'");
    byName = byName.substr(0, byName.find('\n'));
    ASSERT_FALSE(byName.empty());
    EXPECT_EQ(display.xdotool("search --class '^" ESCAPE_APP_ID "$'"), byName + "\n");
    EXPECT_EQ(display.xdotool("search --classname '^" ESCAPE_APP_ID "$'"), byName + "\n");
}

}  // namespace
