// What keeps the window from opening is told in one line, with exit code 2, never a crash.
#include "support/virtual_display.h"

#include "game/asset_dir.h"
#include "support/game_copy.h"
#include "support/own_temp_path.h"
#include "support/run_binary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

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
    SKIP_WITHOUT_VIRTUAL_DISPLAY();
    xvfb_test::VirtualDisplay display;
    // A copy of the game whose assets folder has the artwork and a font file that is no font (one
    // with no font at all draws with the system's).
    const fs::path copy = fs::path(testing::TempDir()) / ("escape_without_font_" + std::to_string(getpid()));
    testing_support::copyTheGame(copy);
    std::ofstream(copy / "assets" / game::kFontFile) << "not a font";

    const std::string onDisplay = "DISPLAY=" + display.name() + " ";
    const BadCase cases[] = {
        {"a window larger than SDL makes", onDisplay + ESCAPE_BINARY, "--size 20000x20000", "cannot create the window"},
        {"a font that is not one", onDisplay + (copy / "escape").string(), "", std::string(game::kFontFile)},
    };
    for (const BadCase& c : cases)
        expectOneLine(c);
    fs::remove_all(copy);
}

TEST(BadWindowInput, AnArtworkFaultIsWordedAsTheOtherFrontEndsWordIt)
{
    SKIP_WITHOUT_VIRTUAL_DISPLAY();
    xvfb_test::VirtualDisplay display;
    const std::string fifo = testing_support::ownTempPath("window_artwork_fifo");
    unlink(fifo.c_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string broken = testing_support::ownTempPath("window_broken_artwork.json");
    std::ofstream(broken) << "{\"format\": 1, \"symbols\": [";
    // A path long enough that a message cut at 80 characters would lose the reason.
    const std::string missing = testing::TempDir() + std::string(100, 'd') + "/artwork.json";
    for (const std::string& artwork : {testing::TempDir(), fifo, broken, missing}) {
        const auto script = script_test::runBinary("--script - --artwork " + artwork);
        ASSERT_EQ(script.exitCode, 2) << artwork;
        const auto window =
            script_test::runBinary("--artwork " + artwork, "", "DISPLAY=" + display.name() + " " + ESCAPE_BINARY);
        EXPECT_EQ(window.exitCode, 2) << artwork;
        EXPECT_EQ(window.errors, script.errors) << artwork;
    }
    unlink(fifo.c_str());
}

TEST(BadWindowInput, SdlsReasonIsToldWhole)
{
    SKIP_WITHOUT_VIRTUAL_DISPLAY();
    xvfb_test::VirtualDisplay display;
    // A copy of the game whose font file is no font, in a folder whose name is long enough that a
    // line cut at 80 characters would lose SDL's reason. (With no font file at all, the game
    // draws with the system's.)
    const fs::path copy = fs::path(testing::TempDir()) / ("escape_" + std::string(90, 'x') + std::to_string(getpid()));
    testing_support::copyTheGame(copy);
    std::ofstream(copy / "assets" / game::kFontFile) << "not a font";
    const auto run = script_test::runBinary("", "", "DISPLAY=" + display.name() + " " + (copy / "escape").string());
    const std::string font = (copy / "assets" / game::kFontFile).string();
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.errors, "escape: cannot open the font " + font + ": Couldn't load font file\n");
    fs::remove_all(copy);
}

}  // namespace
