// What keeps the window from opening is told in one line, with exit code 2, never a crash.
#include "support/virtual_display.h"

#include "game/asset_dir.h"
#include "support/run_binary.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

struct BadCase {
    const char* what;
    std::string command;  // what runs, before the arguments
    std::string arguments;
    std::string told;  // the one line must hold this
};

void expectOneLine(const BadCase& c)
{
    const auto run = script_test::runBinary(c.arguments, "", c.command);
    EXPECT_EQ(run.exitCode, 2) << c.what << "; told: " << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << c.what << "; told: " << run.errors;
    EXPECT_NE(run.errors.find(c.told), std::string::npos)
        << c.what << " (" << c.command << "): expected \"" << c.told << "\" in: " << run.errors;
}

TEST(BadWindowInput, NoDisplayOrAnUnwritableRecordIsOneLine)
{
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(ESCAPE_BINARY);
    const BadCase cases[] = {
        {"no display", noDisplay, "", "--text plays in the terminal"},
        {"an unwritable record", noDisplay, "--record /nonexistent/session.txt", "cannot write the record"},
    };
    for (const BadCase& c : cases)
        expectOneLine(c);
}

TEST(BadWindowInput, AWindowThatCannotBeMadeOrAMissingFontIsOneLine)
{
    xvfb_test::VirtualDisplay display;
    // A copy of the game whose assets folder has the artwork but not the font.
    const fs::path copy = fs::path(testing::TempDir()) / ("escape_without_font_" + std::to_string(getpid()));
    fs::create_directories(copy / "assets");
    fs::copy_file(ESCAPE_BINARY, copy / "escape", fs::copy_options::overwrite_existing);
    fs::copy_file(ESCAPE_ARTWORK_PATH, copy / "assets" / game::kArtworkFile, fs::copy_options::overwrite_existing);

    const std::string onDisplay = "DISPLAY=" + display.name() + " ";
    const BadCase cases[] = {
        {"a window larger than SDL makes", onDisplay + ESCAPE_BINARY, "--size 20000x20000", "cannot create the window"},
        {"no font", onDisplay + (copy / "escape").string(), "", std::string(game::kFontFile)},
    };
    for (const BadCase& c : cases)
        expectOneLine(c);
    fs::remove_all(copy);
}

}  // namespace
