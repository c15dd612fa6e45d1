// The window and the screenshots draw from the window's library, which the binary opens only
// when it draws: the terminal and the script driver start without SDL or the display's
// libraries, and a copy of the game without the library plays scripts and names the file it
// misses when asked to draw.
#include "support/game_copy.h"
#include "support/own_temp_path.h"
#include "support/run_binary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using script_test::runBinary;

namespace {

// The libraries the dynamic loader started (LD_DEBUG=libs): one "calling init: PATH" each.
std::vector<std::string> startedLibraries(const std::string& ldDebug)
{
    std::vector<std::string> started;
    std::istringstream lines(ldDebug);
    const std::string mark = "calling init: ";
    // The loader puts its own prefix before the message, so the mark is looked for anywhere in the
    // line and only what follows it is kept. Lines without the mark are skipped.
    for (std::string line; std::getline(lines, line);)
        if (const auto at = line.find(mark); at != std::string::npos)
            started.push_back(line.substr(at + mark.size()));
    return started;
}

TEST(WindowLibrary, OnlyDrawingLoadsSdlOrTheDisplaysLibraries)
{
    // The pattern is searched for within the path, so a versioned name such as libSDL2-2.0.so.0
    // matches too.
    const std::regex windowLibrary("escape-window|libSDL2|libX11|libxcb|libwayland|libEGL|libGL|libfreetype|libpng");
    const std::string picture = testing_support::ownTempPath("loaded.png");
    struct Case {
        const char* what;
        std::string arguments;
        bool draws;
    };
    const Case cases[] = {
        {"an empty script", "--script /dev/null", false},
        {"the terminal", "--text", false},
        {"the help", "--help", false},
        {"a screenshot", "--script /dev/null --screenshot " + picture, true},
    };
    for (const Case& c : cases) {
        // LD_DEBUG is set in front of the binary for this run alone. The loader writes its report
        // to standard error, which is why the libraries are read from run.errors below.
        const auto run = runBinary(c.arguments, "", "LD_DEBUG=libs " + std::string(ESCAPE_BINARY));
        EXPECT_EQ(run.exitCode, 0) << c.what << ": " << run.errors;
        const auto started = startedLibraries(run.errors);
        // An empty list would satisfy the cases that must not draw without showing anything, so it
        // stops the test.
        ASSERT_FALSE(started.empty()) << c.what << ": the loader told nothing of what it loaded: " << run.errors;
        const auto drawing = std::find_if(started.begin(), started.end(), [&](const std::string& library) {
            return std::regex_search(library, windowLibrary);
        });
        // The failure text of the second branch reads *drawing, which is valid there: the text is
        // built only when the check fails, and then an entry was found.
        if (c.draws)
            EXPECT_NE(drawing, started.end()) << c.what << " loaded none of the window's libraries";
        else
            EXPECT_EQ(drawing, started.end()) << c.what << " loaded " << *drawing;
    }
}

TEST(WindowLibrary, ACopyWithoutItPlaysScriptsAndNamesTheFileWhenAskedToDraw)
{
    const std::filesystem::path copy = testing_support::ownTempPath("without_window_library");
    testing_support::copyTheGame(copy, testing_support::WindowLibrary::leftOut);
    const std::string binary = (copy / "escape").string();

    // First a script that draws nothing: it has to play through and print its state although the
    // library is absent.
    auto run = runBinary("--script -", "tick\nstate\n", binary);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.out.find("state 2 held\n"), std::string::npos) << run.out;

    const std::string told = "escape: cannot load the window's library ";
    const std::string file = std::filesystem::path(ESCAPE_WINDOW_LIBRARY).filename().string();
    const std::string picture = (copy / "shot.png").string();
    // Two ways of asking for drawing are tried, a screenshot and a window size. Both have to fail
    // in the same manner.
    for (const std::string& arguments : {"--script - --screenshot " + picture, std::string("--size 360x640")}) {
        run = runBinary(arguments, "tick\n", binary);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        // A result of 0 from rfind with start 0 means that the error text begins with the expected
        // words, not merely that it holds them somewhere.
        EXPECT_EQ(run.errors.rfind(told, 0), 0u) << arguments << ": " << run.errors;
        EXPECT_NE(run.errors.find(file), std::string::npos) << arguments << ": " << run.errors;
        // One newline in all means one line of explanation, with no further messages after it.
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << arguments << ": " << run.errors;
        EXPECT_TRUE(run.out.empty()) << arguments << ": nothing is played before: " << run.out;
    }
    EXPECT_FALSE(std::filesystem::exists(picture));
    // The checks before this are all EXPECTs, which let the test go on, so the copy is removed
    // even after one of them has failed.
    std::filesystem::remove_all(copy);
}

}  // namespace
