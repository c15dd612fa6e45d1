// The command line as GNU tools read theirs: a fault is one line naming it and the pointer to
// --help, exit 2, whatever the fault; an option that the chosen front end does not take is such
// a fault; `--name=value`, `--name value` and `--` are all taken.
#include "support/run_binary.h"

#include "support/own_temp_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using script_test::runBinary;

namespace {

constexpr const char* kTryHelp = "Try 'escape --help' for more information.\n";

// One command line and the fault it must name. The test adds the "escape: " in front and the
// pointer to help behind, so a row holds only what differs.
struct Refused {
    std::string arguments;
    std::string line;  // the one line that names the fault, without "escape: "
};

TEST(CommandLine, EachFaultIsOneLineAndThePointerToHelpWithExitTwo)
{
    // The file is removed first, so that one left by an earlier run cannot be mistaken for one
    // written by a refused command line.
    const std::string record = testing_support::ownTempPath("refused_record.txt");
    std::filesystem::remove(record);
    // An unknown option is named without its joined value, and bytes that cannot be printed are
    // shown escaped. After `--` a word is still an argument that nothing takes. When two front
    // ends are asked for, the message names them in the order given, so both orders have a row.
    // The same option can be refused with different words: --mute belongs to the window or
    // --script, so only --text turns it down.
    const Refused cases[] = {
        {"--fly", "unknown option --fly"},
        {"--fly=3 --script -", "unknown option --fly"},
        {"-x", "unknown option -x"},
        {"--fly\x01\xff", "unknown option --fly\\x01\\xff"},
        {"play", "unexpected argument play"},
        {"--script - -- play", "unexpected argument play"},
        {"--script", "--script needs a FILE"},
        {"--script - --artwork", "--artwork needs a FILE"},
        {"--hidden=yes --script -", "--hidden takes no value"},
        {"--size 0x5", "--size needs WxH, two whole numbers of pixels, such as 540x960"},
        {"--size=540", "--size needs WxH, two whole numbers of pixels, such as 540x960"},
        {"--script a --script=b", "--script given twice"},
        {"--script - --artwork a --artwork b", "--artwork given twice"},
        {"--text --text", "--text given twice"},
        {"--script - --mute --mute", "--mute given twice"},
        {"--text --script -", "--text and --script are two front ends: pick one"},
        {"--script - --text", "--script and --text are two front ends: pick one"},
        // Options that the chosen front end would not use.
        {"--script - --record " + record, "--record goes with the window or --text, not with --script"},
        {"--script - --trace", "--trace goes with the window, not with --script"},
        {"--script - --size 540x960", "--size goes with the window, not with --script"},
        {"--script - --fullscreen", "--fullscreen goes with the window, not with --script"},
        {"--script - --exit-after-first-frame", "--exit-after-first-frame goes with the window, not with --script"},
        {"--text --size 540x960", "--size goes with the window, not with --text"},
        {"--text --fullscreen", "--fullscreen goes with the window, not with --text"},
        {"--text --trace", "--trace goes with the window, not with --text"},
        {"--text --audio a.wav", "--audio goes with --script, not with --text"},
        {"--text --hidden", "--hidden goes with --script, not with --text"},
        {"--text --no-services", "--no-services goes with --script, not with --text"},
        {"--text --screenshot a.png", "--screenshot goes with --script, not with --text"},
        {"--text --mute", "--mute goes with the window or --script, not with --text"},
        {"--text --no-ambience", "--no-ambience goes with the window or --script, not with --text"},
        {"--hidden", "--hidden goes with --script, not with the window"},
        {"--no-services", "--no-services goes with --script, not with the window"},
        {"--audio a.wav", "--audio goes with --script, not with the window"},
        {"--screenshot a.png", "--screenshot goes with --script, not with the window"},
    };
    for (const Refused& c : cases) {
        // The tick gives a script run something to do: a command line wrongly let through to
        // `--script -` would write trace lines, and the check for empty output would catch it.
        const auto run = runBinary(c.arguments, "tick\n");
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        // The whole of standard error is compared, so a second message or a missing pointer to
        // help fails too.
        EXPECT_EQ(run.errors, "escape: " + c.line + "\n" + kTryHelp) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
    }
    EXPECT_FALSE(std::filesystem::exists(record)) << "a refused command line writes nothing";
}

TEST(CommandLine, ValuesJoinedOnOrFollowingAndTheEndOfOptionsAreTaken)
{
    const std::string artwork = ESCAPE_ARTWORK_PATH;
    // The rows put options before and after --script, join values with = or leave them apart, and
    // end one line with a bare `--` that has nothing behind it.
    for (const std::string& arguments : std::vector<std::string>{"--script -", "--script=-", "--script - --",
                                                                 "--artwork=" + artwork + " --script=- --hidden",
                                                                 "--mute --no-ambience --script - --no-services"}) {
        const auto run = runBinary(arguments, "tick\nstate\n");
        EXPECT_EQ(run.exitCode, 0) << arguments << ": " << run.errors;
        // Exit code 0 alone would not show that `-` was read as standard input; the line printed
        // by `state` does.
        EXPECT_NE(run.out.find("state "), std::string::npos) << arguments;
    }
}

TEST(CommandLine, HelpAndVersionAreGnuStyleAndFailWhenTheyCannotBeWritten)
{
    // The size in front is well formed and is passed, and the unknown --fly behind is never
    // reached. Moved before --help, it would be a fault.
    const auto help = runBinary("--size=1x1 --help --fly");  // help is acted on where it stands
    EXPECT_EQ(help.exitCode, 0) << help.errors;
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // text begins with the usage line.
    EXPECT_EQ(help.out.rfind("Usage: escape [OPTION]...\n", 0), 0u) << help.out;
    std::istringstream lines(help.out);
    // At most 79 bytes to a line, so that the help does not wrap on a terminal of 80 columns.
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 79u) << line;
    EXPECT_EQ(runBinary("-h").out, help.out);

    const auto version = runBinary("--version");
    EXPECT_EQ(version.exitCode, 0);
    // ESCAPE_VERSION has to be a string literal, as it is joined to the text before it when
    // compiled.
    EXPECT_EQ(version.out.substr(0, version.out.find('\n')), "escape " ESCAPE_VERSION);
    EXPECT_NE(version.out.find("\nCopyright (C) "), std::string::npos) << version.out;
    EXPECT_NE(version.out.find("\nLicense MIT"), std::string::npos) << version.out;

    for (const char* request : {"--help", "--version"}) {
        // /dev/full opens without complaint and fails only when written to. So short a text can
        // wait in a buffer until it is flushed, so the failure must be noticed before the exit
        // code is settled.
        const auto run = script_test::runBinaryBetween(request, "/dev/null", "/dev/full");
        EXPECT_EQ(run.exitCode, 2) << request;
        EXPECT_NE(run.errors.find("No space left on device"), std::string::npos) << run.errors;
    }
}

}  // namespace
