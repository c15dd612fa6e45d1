// Bad input gives one clear message naming the line or the file, and exit code 2.
#include "run_binary.h"
#include "run_script.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

using script_test::runBinary;
using script_test::runScript;

namespace {

struct BadLine {
    const char* script;
    const char* message;  // part of what standard error must say
};

TEST(BadInput, EachBadScriptLineStopsWithExitTwoAndNamesTheLine)
{
    const BadLine cases[] = {
        {"tick\nfly away\n", "script line 2: unknown command \"fly\""},
        {"click q_btn\n", "script line 1: no control named \"q_btn\" is shown"},
        {"tick\nclick q99_btn\n", "script line 2: no control named \"q99_btn\" is shown"},
        {"tick\nclick q_btn\ntick 53\nclick q1_btn\ntype txtPas10 \"316907\n", "script line 5: unterminated TEXT"},
        {"# a \"comment\n  # another\n\ntick x\n", "script line 4: N must be a whole number"},
        {"status \"OnAdShow\" \"a\\q\"\n", "script line 1: malformed TEXT"},
        {"key home\n", "script line 1: unknown key \"home\""},
        {"expect frame 2\n", "script line 1: usage: expect frame N held|playing"},
        {"call showAd 1\n", "script line 1: showAd takes 2 argument(s)"},
        {"call submitScore \"id\" 2147483648\n", "script line 1: argument 2 must be a whole number"},
        {"wait 99999999999\n", "script line 1: MS must be between 0 and 86400000"},
    };
    for (const auto& c : cases) {
        auto run = runScript(c.script);
        EXPECT_EQ(run.exitCode, 2) << c.script;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << "script: " << c.script << "\nerrors: " << run.errors;
    }
}

TEST(BadInput, AFailedExpectStopsWithExitOneAndSaysWhatWasFound)
{
    auto run = runScript("tick\nexpect frame 3 playing\ntick\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors, "script line 2: expected frame 3 playing, found frame 2 held\n");
}

TEST(BadInput, AtTheTerminalABadLineIsReportedAndTheGameGoesOn)
{
    script::DriverOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    options.keepGoing = true;
    std::istringstream in("tick\nclik q_btn\nexpect frame 3 held\nclick q_btn\nstate\n");
    std::ostringstream out, err;
    EXPECT_EQ(script::runScript(in, out, err, options), 2) << "the first failure";
    EXPECT_EQ(err.str(), "script line 2: unknown command \"clik\"\n"
                         "script line 3: expected frame 3 held, found frame 2 held\n");
    EXPECT_NE(out.str().find("enter 3\nstate 3 playing\n"), std::string::npos) << out.str();
}

TEST(BadInput, AMissingOrBrokenArtworkFileOrABadOptionGivesExitTwoAndAMessage)
{
    const std::string broken = testing::TempDir() + "broken_artwork.json";
    std::ofstream(broken) << "{\"format\": 1, \"symbols\": [";
    auto run = runBinary("--script - --artwork " + broken);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find(broken), std::string::npos) << run.errors;

    run = runBinary("--script - --artwork /nonexistent/artwork.json");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("/nonexistent/artwork.json"), std::string::npos) << run.errors;

    run = runBinary("--fly");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("unknown option --fly"), std::string::npos) << run.errors;

    EXPECT_EQ(runBinary("--help").exitCode, 0);
}

}  // namespace
