// Bad input gives one clear message naming the line or the file, and exit code 2.
#include "support/journey.h"
#include "support/run_binary.h"
#include "support/run_script.h"

#include "game/script_grammar.h"
#include "support/own_temp_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

using script_test::runBinary;
using script_test::runScript;

namespace {

// The message is searched for, not compared whole, so a row whose message ends in a line end also
// fixes where the error line stops, while a row without one leaves the rest of that line open.
struct BadLine {
    std::string script;
    std::string message;  // part of what standard error must say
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
        {"key home\n", "script line 1: unknown key \"home\" (back, menu, search, enter or other)\n"},
        {"key\n", "script line 1: usage: key back|menu|search|enter|other\n"},
        {"expect frame 2\n", "script line 1: usage: expect frame N held|playing"},
        {"expect scene 2 held\n", "script line 1: usage: expect frame N held|playing"},
        {"component answer isMusicOn\n", "script line 1: usage: component absent|present|answer FN VALUE|refuse FN"},
        {"tick\ntap 360\n", "script line 2: usage: tap X Y\n"},
        {"tick\ntap 360 \"1056\"\n", "script line 2: Y must be a whole number, not 1056\n"},
        {"call showAd 1\n", "script line 1: showAd takes 2 argument(s)"},
        {"call submitScore \"id\" 2147483648\n", "script line 1: argument 2 must be a whole number"},
        {"wait 99999999999\n", "script line 1: MS must be between 0 and 86400000"},
        // a number too large for any whole number is out of range, not something else
        {"tick\ntick 99999999999999999999\n",
         "script line 2: N must be between 0 and 2073600 (a day of ticks); 99999999999999999999 is out of range"},
        {"call doBilling -2147483649\n", "script line 1: argument 1 must be a whole number from -2147483648 to "
                                         "2147483647; -2147483649 is out of range"},
        {"component answer isMusicOn 4294967296\n", "VALUE must be a whole number from -2147483648"},
        {"tick 1e3\n", "script line 1: N must be a whole number, not 1e3\n"},
        // what a message echoes is cut short, and shows the bytes that cannot be read
        {"fl\x01y\n", "script line 1: unknown command \"fl\\x01y\"\n"},
        {"key \xff\xfe\n", "script line 1: unknown key \"\\xff\\xfe\""},
        {"click q\x1b[2J\n", "script line 1: no control named \"q\\x1b[2J\" is shown"},
        {"tick\nclick " + std::string(5000, 'x') + "\n",
         "script line 2: no control named \"" + std::string(80, 'x') + "...\" is shown\n"},
        {"status \"" + std::string(5000, 'y'), "script line 1: unterminated TEXT \"" + std::string(79, 'y') + "...\n"},
    };
    for (const auto& c : cases) {
        auto run = runScript(c.script);
        EXPECT_EQ(run.exitCode, 2) << c.script;
        EXPECT_NE(run.errors.find(c.message), std::string::npos)
            << "script: " << c.script << "\nerrors: " << run.errors;
    }
}

TEST(BadInput, NULInAScriptLineIsEchoedEscaped)
{
    // The explicit length keeps the NUL: built from the literal alone, the string would end after
    // "tick" and be a good command. The seven bytes are four letters, the NUL, the x and the line
    // end.
    auto run = runScript(std::string("tick\0x\n", 7));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.errors, "script line 1: unknown command \"tick\\x00x\"\n");
}

TEST(BadInput, AByteOrderMarkStartingTheScriptIsSkipped)
{
    auto run = runScript("\xEF\xBB\xBFtick\nstate\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // Frame 2 shows that the first line ran as a plain tick, with the mark gone and not made part
    // of the word.
    EXPECT_EQ(run.trace.back(), "state 2 held");
    // anywhere else it is part of the line
    run = runScript("tick\n\xEF\xBB\xBFstate\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("script line 2: unknown command"), std::string::npos) << run.errors;
}

TEST(BadInput, ALineLongerThanTheLimitIsRefusedWithItsNumber)
{
    // Four letters and as many spaces as the limit make a line four bytes too long. The only word
    // on it is a known command, so the length is what gets it refused.
    const std::string longLine = "tick" + std::string(game::kMaxScriptLineBytes, ' ');
    auto run = runScript("tick\n" + longLine + "\nstate\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.errors, "script line 2: longer than 8 MiB\n");
    EXPECT_EQ(script_test::only(run.trace, "state"), std::vector<std::string>{}) << "nothing after it runs";

    // At the terminal the rest of the long line is passed over and the next one runs.
    script::DriverOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    options.keepGoing = true;
    std::istringstream in("tick\n" + longLine + "\nstate\n");
    std::ostringstream out, err;
    // With keepGoing the later lines run, but the result is still that of the failure, not 0.
    EXPECT_EQ(script::runScript(in, out, err, options), 2);
    EXPECT_EQ(err.str(), "script line 2: longer than 8 MiB\n");
    // The line end in front makes the match start at the beginning of a trace line. Frame 2 was
    // reached by the first tick.
    EXPECT_NE(out.str().find("\nstate 2 held\n"), std::string::npos) << out.str().substr(0, 200);
}

TEST(BadInput, TypingAOneMebibyteTextWithEveryByteEscapedFitsInALine)
{
    std::string escaped;
    // Each escape takes six bytes, so 1048576 of them fill 6291456 bytes. That is below the
    // 8388608 of the line limit, with room for the command and its quotes.
    for (int i = 0; i < (1 << 20); ++i)
        escaped += "\\u0001";
    auto run = runScript(script_test::kToDoor + "type txtPas10 \"" + escaped + "\"\nclick playBut10\nstate\n");
    // A wrong code is a move in the game and not a fault in the script, so the exit code stays 0.
    // The errors are shortened because a message here could be very long.
    EXPECT_EQ(run.exitCode, 0) << run.errors.substr(0, 200);
    EXPECT_EQ(run.trace.back(), "state 349 held") << "a wrong code leaves the door shut";
}

TEST(BadInput, AScriptThatCannotBeReadStopsWithExitTwoAndTheReason)
{
    // A directory opens as a file, and its first read fails.
    std::ifstream in(testing::TempDir());
    // The stream has to be good at this point, so that what fails below is the driver's read and
    // not the opening done here.
    ASSERT_TRUE(in) << testing::TempDir();
    script::DriverOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    std::ostringstream out, err;
    EXPECT_EQ(script::runScript(in, out, err, options), 2);
    // No line had been read when the failure came, so the number is that of the line being read,
    // the first. The end of the message is the system's own text for the error.
    EXPECT_EQ(err.str(), "script line 1: cannot read the script: Is a directory\n");
}

// A stream buffer that takes nothing: writing to it fails, as on a full disk.
class RefusingBuffer : public std::streambuf {
protected:
    // The buffer sets up no storage, so what is written ends up here. Returning end-of-file says
    // that the character was not taken, and the stream then sets its badbit.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(BadInput, ATraceThatCannotBeWrittenStopsWithExitTwo)
{
    RefusingBuffer refusing;
    std::ostream out(&refusing);
    script::DriverOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    std::istringstream in("tick\nstate\n");
    std::ostringstream err;
    // By default a stream only remembers a failed write and throws nothing, so this result depends
    // on the driver looking at the state of its output. The message has no line number, as no
    // script line is at fault.
    EXPECT_EQ(script::runScript(in, out, err, options), 2);
    EXPECT_EQ(err.str(), "cannot write the trace\n");
}

TEST(BadInput, AnErrorThatEscapesTheGameEndsTheRunWithOneLineAndExitTwo)
{
    // A trace stream that throws once it fails is one way for an exception to reach the top.
    RefusingBuffer refusing;
    std::ostream out(&refusing);
    // This must come while the stream is still good, since on a stream already marked bad the call
    // itself would throw. From here on a failed write throws instead of only setting the bit.
    out.exceptions(std::ios::badbit);
    script::DriverOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    std::istringstream in("tick\n");
    std::ostringstream err;
    EXPECT_EQ(script::runScript(in, out, err, options), 2);
    const std::string errors = err.str();
    // The wording of a stream's exception is up to the standard library, so only the prefix and
    // the single line end are fixed.
    EXPECT_TRUE(errors.starts_with("escape: ")) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

TEST(BadInput, AFailedExpectStopsWithExitOneAndSaysWhatWasFound)
{
    auto run = runScript("tick\nexpect frame 3 playing\ntick\n");
    // Exit code 1 keeps a script whose expectation failed apart from a script that could not be
    // understood or read, which gives 2.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors, "script line 2: expected frame 3 playing, found frame 2 held\n");
}

TEST(BadInput, AtTheTerminalABadLineIsReportedAndTheGameGoesOn)
{
    script::DriverOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    options.keepGoing = true;
    // The first tick holds frame 2, the misspelt line changes nothing, and the failed expect
    // leaves the game where it was. The click on q_btn therefore still works and enters frame 3.
    std::istringstream in("tick\nclik q_btn\nexpect frame 3 held\nclick q_btn\nstate\n");
    std::ostringstream out, err;
    EXPECT_EQ(script::runScript(in, out, err, options), 2) << "the first failure";
    EXPECT_EQ(err.str(), "script line 2: unknown command \"clik\"\n"
                         "script line 3: expected frame 3 held, found frame 2 held\n");
    EXPECT_NE(out.str().find("enter 3\nstate 3 playing\n"), std::string::npos) << out.str();
}

TEST(BadInput, AMissingOrBrokenArtworkFileGivesExitTwoAndAMessage)
{
    const std::string broken = testing_support::ownTempPath("broken_artwork.json");
    // The unnamed stream is closed at the end of this statement, so the text is in the file before
    // the binary opens it. The JSON breaks off inside the symbols array.
    std::ofstream(broken) << "{\"format\": 1, \"symbols\": [";
    auto run = runBinary("--script - --artwork " + broken);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find(broken), std::string::npos) << run.errors;

    run = runBinary("--script - --artwork /nonexistent/artwork.json");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("/nonexistent/artwork.json"), std::string::npos) << run.errors;
}

TEST(BadInput, FilesThatCannotBeReadOrWrittenGiveExitTwoAndSayWhy)
{
    struct Case {
        std::string arguments;
        std::string message;  // the first line of standard error
    };
    const std::string script = testing_support::ownTempPath("tick.txt");
    std::ofstream(script) << "tick\n";
    // /dev/zero never sends a line end, so as a script it is the line limit that stops the
    // reading. As an artwork it is refused for the kind of file it is.
    const Case cases[] = {
        {"--script /nonexistent/script.txt",
         "escape: cannot open the script /nonexistent/script.txt: No such file or directory"},
        {"--script " + testing::TempDir(), "script line 1: cannot read the script: Is a directory"},
        {"--script /dev/zero", "script line 1: longer than 8 MiB"},
        {"--script - --artwork /dev/zero",
         "/dev/zero: is not a regular file (a pipe, a device or a socket), not an artwork file"},
    };
    for (const Case& c : cases) {
        const auto run = script_test::runBinary(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        // If there is no line end, find gives npos and substr takes the whole text, so a message
        // that lacks its line end is still compared.
        EXPECT_EQ(run.errors.substr(0, run.errors.find('\n')), c.message) << c.arguments;
    }

    // Standard input that cannot be read, and standard output that cannot be written.
    auto run = script_test::runBinaryBetween("--script -", testing::TempDir(), "/dev/null");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.errors, "script line 1: cannot read the script: Is a directory\n");
    // /dev/full can be opened but fails each write. The script itself reads well, which leaves the
    // output as the only fault.
    run = script_test::runBinaryBetween("--script " + script, "/dev/null", "/dev/full");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.errors, "cannot write the trace\n");
}

}  // namespace
