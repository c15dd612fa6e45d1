// Hostile inputs through build/escape as a user could give them: each must end with its exit code
// and one line on standard error, within a time and a peak of memory far beyond what it needs
// (so that a loaded machine cannot break the bounds, while a hang or a run away still does).
#include "support/bounded_run.h"
#include "support/child_process.h"
#include "support/journey.h"
#include "support/own_temp_path.h"
#include "support/run_binary.h"
#include "support/run_script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

struct Hostile {
    const char* what;
    std::string arguments;  // after build/escape
    std::string input = "/dev/null";
    std::string output = "/dev/null";
    int exitCode = 2;
    std::string line;  // the whole of standard error, less its line end
    long mostMiB = 200;
};

void expectHandled(const Hostile& c)
{
    const auto run = testing_support::runBounded(std::string(ESCAPE_BINARY) + " " + c.arguments, c.input, c.output,
                                                 testing_support::ownTempPath("hostile_errors.txt"), 20s);
    EXPECT_FALSE(run.killed) << c.what << ": still running after 20 s";
    EXPECT_EQ(run.exitCode, c.exitCode) << c.what << "; told: " << run.errors;
    EXPECT_EQ(run.errors, c.line.empty() ? "" : c.line + "\n") << c.what;
    EXPECT_LE(run.peakMiB, c.mostMiB) << c.what << ": peak resident memory in MiB";
}

// A FIFO that nobody writes to: opening it to read waits for a writer unless told not to.
std::string fifoWithoutWriter()
{
    const std::string path = testing_support::ownTempPath("artwork_fifo");
    unlink(path.c_str());
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
    return path;
}

TEST(HostileInput, AnArtworkThatIsNoRegularFileIsRefusedWithoutWaitingOnIt)
{
    const std::string fifo = fifoWithoutWriter();
    const std::string directory = testing::TempDir();
    const std::string notRegular = ": is not a regular file (a pipe, a device or a socket), not an artwork file";
    const Hostile cases[] = {
        {"a FIFO to the script driver", "--script - --artwork " + fifo, "/dev/null", "/dev/null", 2, fifo + notRegular},
        {"a FIFO to the terminal", "--text --artwork " + fifo, "/dev/null", "/dev/null", 2, fifo + notRegular},
        {"an endless device", "--script - --artwork /dev/zero", "/dev/null", "/dev/null", 2, "/dev/zero" + notRegular},
        {"a directory", "--text --artwork " + directory, "/dev/null", "/dev/null", 2,
         directory + ": is a directory, not an artwork file"},
    };
    for (const Hostile& c : cases)
        expectHandled(c);
    unlink(fifo.c_str());
}

// An artwork of one symbol whose one picture has `look`, with the canvas given.
std::string artworkFile(const std::string& name, const std::string& canvas, const std::string& look)
{
    const std::string path = testing_support::ownTempPath(name);
    std::ofstream(path) << R"({"format": 2, "ticksPerSecond": 24, "canvas": )" << canvas
                        << R"(, "symbols": {"S": {"frames": 1, "placements": [{"kind": "picture", "frames": [1, 1], )"
                        << R"("rect": [0, 0, 96, 96], "look": )" << look << "}]}}}";
    return path;
}

TEST(HostileInput, AShapeOrACanvasBeyondWhatCanBeDrawnIsRefused)
{
    const auto polygonOf = [](const std::string& name, int count) {
        std::string points;
        for (int i = 0; i < count; ++i)
            points += i ? ",[0,1]" : "[1,0]";
        return artworkFile(name, "[720, 1280]", R"({"shape": "polygon", "points": [)" + points + "]}");
    };
    const std::string polygon = polygonOf("polygon.json", 300000);
    const std::string vast = polygonOf("vast_polygon.json", 600000);
    const std::string canvas = artworkFile("canvas.json", "[1000000, 1e-300]", R"({"fill": "#000000"})");
    const std::string inPlacement = R"(: symbol "S", placement 0: )";
    const Hostile cases[] = {
        {"a polygon of 300 000 points", "--script - --artwork " + polygon, "/dev/null", "/dev/null", 2,
         polygon + inPlacement + "look points: at most 1000 to a shape, got 300000", 200},
        {"a polygon of 600 000 points", "--script - --artwork " + vast, "/dev/null", "/dev/null", 2,
         vast + ": too large: more than 1000000 values", 120},
        {"a canvas that no window can take", "--script - --artwork " + canvas, "/dev/null", "/dev/null", 2,
         canvas + ": canvas [1000000, 1e-300]: width and height must be from 1 to 8192 pixels"},
    };
    for (const Hostile& c : cases)
        expectHandled(c);
}

TEST(HostileInput, AHugeTextTypedIntoAFieldIsCutToWhatAFieldHoldsAndSaysSo)
{
    // The door's one-line field, typed into and then drawn for a screenshot.
    const std::string lineNumber =
        std::to_string(std::count(script_test::kToDoor.begin(), script_test::kToDoor.end(), '\n') + 1);
    const std::string cut =
        "script line " + lineNumber + ": the text was cut to its first 4096 characters, as many as a field holds";
    const std::string picture = testing_support::ownTempPath("typed_field.png");
    struct Typed {
        const char* what;
        std::string text;
        std::string line;
    };
    const Typed cases[] = {
        {"200 000 digits", std::string(200000, '7'), cut},
        {"4096 digits, as many as fit", std::string(4096, '7'), ""},
        {"100 000 line breaks and letters",
         [] {
             std::string text;
             for (int i = 0; i < 50000; ++i)
                 text += "\\nx";
             return text;
         }(),
         cut},
    };
    for (const Typed& t : cases) {
        const std::string script = testing_support::ownTempPath("typed_field.txt");
        std::ofstream(script) << script_test::kToDoor << "type txtPas10 \"" << t.text << "\"\ntick\n";
        unlink(picture.c_str());
        expectHandled({t.what, "--script - --screenshot " + picture, script, "/dev/null", 0, t.line});
        EXPECT_GT(script_test::readWholeFile(picture).size(), 1000u) << t.what << ": no screenshot";
    }
}

// A file of `text` in the temporary directory.
std::string fileOf(const std::string& name, const std::string& text)
{
    const std::string path = testing_support::ownTempPath(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

constexpr std::size_t kLargestArtwork = 16u << 20;

// Files up to the size the loader takes that would cost it far more than their size to build:
// refused by their shape before any document is built, or built in little more than they hold.
TEST(HostileInput, AnArtworkThatWouldTakeFarMoreMemoryThanItsSizeIsRefusedOrLoadedInLittle)
{
    const std::string brackets = fileOf("brackets.json", std::string(kLargestArtwork, '['));
    std::string objects = "[{}";
    for (int i = 1; i < 5'000'000; ++i)
        objects += ",{}";
    objects = fileOf("objects.json", objects + "]");
    // A long string in a field the format does not have: parsed whole, then refused.
    const std::string string = fileOf("string.json", "{\"x\": \"" + std::string(kLargestArtwork - 10, 'a') + "\"}");
    // 99 symbols of 100 000 frames besides a main scene that is too short for the game: each
    // symbol is indexed before the game's own check fails.
    std::string symbols = R"({"format": 2, "ticksPerSecond": 24, "canvas": [720, 1280], "symbols": {)"
                          R"("Символ1_1": {"frames": 1, "placements": []})";
    for (int i = 0; i < 99; ++i)
        symbols += ", \"Long" + std::to_string(i) + R"(": {"frames": 100000, "placements": []})";
    const std::string frames = fileOf("long_symbols.json", symbols + "}}");

    const std::string loader = "--script - --artwork ";
    const Hostile cases[] = {
        {"16 MiB of [", loader + brackets, "/dev/null", "/dev/null", 2,
         brackets + ": too large: arrays and objects nest more than 16 levels deep", 120},
        {"5 000 000 empty objects", loader + objects, "/dev/null", "/dev/null", 2,
         objects + ": too large: more than 1000000 values", 120},
        {"a string of 16 MiB", loader + string, "/dev/null", "/dev/null", 2, string + ": unknown field \"x\"", 120},
        {"99 symbols of 100 000 frames", loader + frames, "/dev/null", "/dev/null", 2,
         frames + ": symbol \"Символ1_1\" has 1 frames; the game needs at least 1158", 60},
    };
    for (const Hostile& c : cases)
        expectHandled(c);

        // Under a limit of address space that the parser's storage for 16 MiB passes: the loader's
        // line, not an abort. The address sanitizer reserves more than any such limit allows, and an
        // emulator running the game for another CPU takes its own translation buffer out of it.
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "no address space limit under the address sanitizer";
#endif
    if (ESCAPE_UNDER_EMULATOR)
        GTEST_SKIP() << "no address space limit under an emulator";
    const std::string limited = "sh -c \"ulimit -v 200000; exec " + std::string(ESCAPE_BINARY) + " ";
    const auto run = testing_support::runBounded(limited + loader + string + "\"", "/dev/null", "/dev/null",
                                                 testing_support::ownTempPath("errors.txt"), 20s);
    EXPECT_EQ(run.exitCode, 2);
    // Where the limit bites depends on what else the process holds by then (its libraries, a
    // loaded machine's larger reservations): in the parser, the loader's own line; before it, the
    // last resort's. Either way one line and exit 2, never an abort.
    EXPECT_THAT(run.errors, testing::AnyOf(string + ": too large to load\n", "escape: out of memory\n"));
}

TEST(HostileInput, AFileThatCannotBeWrittenEndsTheRunAndLeavesNoPartOfIt)
{
    const std::string tap = testing_support::ownTempPath("tap.txt"), tick = testing_support::ownTempPath("tick.txt");
    std::ofstream(tap) << "1\n";
    std::ofstream(tick) << "tick\n";
    const std::string earlier = "# an earlier record\n";
    const std::string record = testing_support::ownTempPath("earlier_record.txt");
    const std::string picture = testing_support::ownTempPath("earlier_picture.png");
    const auto writeEarlier = [&] {
        std::ofstream(record) << earlier;
        std::ofstream(picture) << earlier;
    };
    // A disk that fills after 4 KiB, for this run alone (the signal it would send is ignored).
    const std::string fullAfter4KiB = "sh -c \"trap '' XFSZ; ulimit -f 4; exec " + std::string(ESCAPE_BINARY) + " ";
    const Hostile cases[] = {
        {"a record on a full device", "--text --record /dev/full", tap, "/dev/null", 2,
         "escape: cannot write the record /dev/full: No space left on device"},
        {"the terminal's lines to a full device", "--text", tap, "/dev/full", 2,
         "escape: cannot write the game's lines to standard output"},
        {"a screenshot on a full device", "--script - --screenshot /dev/full", tick, "/dev/null", 2,
         "escape: cannot write the screenshot /dev/full: No space left on device"},
        {"a sound on a full device", "--script - --audio /dev/full", tick, "/dev/null", 2,
         "escape: cannot write the sound to /dev/full: No space left on device"},
        {"a record that is the input", "--text --record " + record, record, "/dev/null", 2,
         "escape: cannot write the record " + record + ": it is the game's input"},
        {"a record of a start that fails", "--text --artwork /nonexistent/artwork.json --record " + record, tap,
         "/dev/null", 2, "/nonexistent/artwork.json: cannot open: No such file or directory"},
    };
    for (const Hostile& c : cases) {
        writeEarlier();
        expectHandled(c);
        EXPECT_EQ(script_test::readWholeFile(record), earlier) << c.what << ": the earlier record was touched";
    }

    // A screenshot or a sound that the disk cannot hold, or a run that fails: no cut-off file,
    // the earlier one as it was.
    const std::string sound = testing_support::ownTempPath("earlier_sound.wav");
    const std::string bad = testing_support::ownTempPath("bad.txt");
    std::ofstream(bad) << "tick\nfly\n";
    struct Kept {
        const char* what;
        std::string command, input, file, errors;
    };
    const Kept kept[] = {
        {"a screenshot on a full disk", fullAfter4KiB + "--script - --screenshot " + picture + "\"", tick, picture,
         "escape: cannot write the screenshot " + picture + ": File too large\n"},
        {"a sound on a full disk", fullAfter4KiB + "--script - --audio " + sound + "\"",
         testing_support::ownTempPath("long.txt"), sound,
         "escape: cannot write the sound to " + sound + ": File too large\n"},
        {"a screenshot after a bad line", std::string(ESCAPE_BINARY) + " --script - --screenshot " + picture, bad,
         picture, "script line 2: unknown command \"fly\"\n"},
        {"a sound after a bad line", std::string(ESCAPE_BINARY) + " --script - --audio " + sound, bad, sound,
         "script line 2: unknown command \"fly\"\n"},
        {"a sound of a start that fails",
         std::string(ESCAPE_BINARY) + " --script - --artwork /nonexistent --audio " + sound, tick, sound,
         "/nonexistent: cannot open: No such file or directory\n"},
    };
    std::ofstream(testing_support::ownTempPath("long.txt")) << "wait 10000\n";
    for (const Kept& k : kept) {
        std::ofstream(k.file) << earlier;
        const auto run = testing_support::runBounded(k.command, k.input, "/dev/null",
                                                     testing_support::ownTempPath("errors.txt"), 20s);
        EXPECT_EQ(run.exitCode, 2) << k.what;
        EXPECT_EQ(run.errors, k.errors) << k.what;
        EXPECT_EQ(script_test::readWholeFile(k.file), earlier) << k.what << ": the earlier file was touched";
        EXPECT_FALSE(std::filesystem::exists(k.file + ".partial-" + std::to_string(run.pid))) << k.what;
    }
}

TEST(HostileInput, NoOutputIsAnInputOrAnotherOutputAndNoneWaitsForAReader)
{
    const std::string script = testing_support::ownTempPath("own_script.txt");
    const std::string artwork = testing_support::ownTempPath("own_artwork.json");
    const std::string other = testing_support::ownTempPath("other_output");
    const std::string fifo = fifoWithoutWriter();
    const std::string binary = ESCAPE_BINARY;
    const std::string input = ": it is the game's input";
    const Hostile cases[] = {
        {"a sound onto the script", "--script " + script + " --audio " + script, "/dev/null", "/dev/null", 2,
         "escape: cannot write the sound to " + script + input},
        {"a sound onto the script on standard input", "--script - --audio " + script, script, "/dev/null", 2,
         "escape: cannot write the sound to " + script + input},
        {"a sound onto the artwork", "--script - --artwork " + artwork + " --audio " + artwork, script, "/dev/null", 2,
         "escape: cannot write the sound to " + artwork + input},
        {"a screenshot onto the script", "--script " + script + " --screenshot " + script, "/dev/null", "/dev/null", 2,
         "escape: cannot write the screenshot " + script + input},
        {"a record onto the artwork", "--text --artwork " + artwork + " --record " + artwork, "/dev/null", "/dev/null",
         2, "escape: cannot write the record " + artwork + input},
        {"a sound and a screenshot to one file", "--script - --audio " + other + " --screenshot " + other, script,
         "/dev/null", 2, "escape: cannot write the sound to " + other + ": the screenshot goes there too"},
        {"a screenshot onto the trace", "--script - --screenshot " + other, script, other, 2,
         "escape: cannot write standard output: the screenshot goes there too"},
        {"a record by another name of the terminal's lines",
         "--text --record " +
             (std::filesystem::path(other).parent_path() / "." / std::filesystem::path(other).filename()).string(),
         "/dev/null", other, 2, "escape: cannot write standard output: the record goes there too"},
        {"a screenshot into a FIFO that nobody reads", "--script - --screenshot " + fifo, script, "/dev/null", 2,
         "escape: cannot write the screenshot " + fifo + ": nothing reads from it"},
        {"a sound into a FIFO", "--script - --audio " + fifo, script, "/dev/null", 2,
         "escape: cannot write the sound to " + fifo + ": it is not a regular file (a pipe or a socket)"},
    };
    for (const Hostile& c : cases) {
        std::ofstream(script) << "tick\n";
        std::filesystem::copy_file(ESCAPE_ARTWORK_PATH, artwork, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(other);
        expectHandled(c);
        EXPECT_EQ(script_test::readWholeFile(script), "tick\n") << c.what << ": the script was touched";
        EXPECT_EQ(std::filesystem::file_size(artwork), std::filesystem::file_size(ESCAPE_ARTWORK_PATH)) << c.what;
    }
    unlink(fifo.c_str());
}

TEST(HostileInput, EveryTableAScriptGrowsAndTheSoundItAsksForAreBounded)
{
    const std::string many = testing_support::ownTempPath("many_listeners.txt");
    {
        std::ofstream out(many);
        for (int i = 0; i < 1001; ++i)
            out << "listen type" << i << "\n";
    }
    const std::string days = testing_support::ownTempPath("days.txt");
    std::ofstream(days) << "wait 86400000\nwait 86400000\n";
    const std::string answer = testing_support::ownTempPath("answer.txt");
    std::ofstream(answer) << "component answer nosuch 1\ncomponent refuse other\n";
    const std::string sound = testing_support::ownTempPath("two_days.wav");
    const Hostile cases[] = {
        {"1001 listeners", "--script -", many, "/dev/null", 2, "script line 1001: at most 1000 listeners"},
        // Refused before any of the sound is made: a few seconds' work, no file.
        {"two days of sound", "--script - --audio " + sound, days, "/dev/null", 2,
         "script line 2: with --audio at most 97391000 ms of game time can pass, what a WAV file holds"},
        {"an answer of a function that does not exist", "--script -", answer, "/dev/null", 2,
         "script line 1: no native function is named \"nosuch\""},
    };
    for (const Hostile& c : cases)
        expectHandled(c);
    EXPECT_FALSE(std::filesystem::exists(sound));
}

TEST(HostileInput, ASecondGameCannotRecordToTheFileTheFirstRecordsTo)
{
    const std::string record = testing_support::ownTempPath("shared_record.txt");
    int input[2];
    ASSERT_EQ(pipe2(input, O_CLOEXEC), 0);
    xvfb_test::Child first({ESCAPE_BINARY, "--text", "--record", record}, xvfb_test::environment({}),
                           testing_support::ownTempPath("first_errors.txt"), -1, input[0]);
    close(input[0]);
    for (int i = 0; i < 400 && first.lines().empty(); ++i)
        first.drain(50ms);
    ASSERT_FALSE(first.lines().empty()) << "the first game did not start";
    expectHandled({"a second game on the same record", "--text --record " + record, "/dev/null", "/dev/null", 2,
                   "escape: cannot write the record " + record + ": another game is recording to it"});
    close(input[1]);  // the end of its input ends the first game
    EXPECT_EQ(first.waitForExit(20s), std::optional<int>(0));
    const auto lines = script_test::lines(script_test::readWholeFile(record));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rfind("wait ", 0), 0u) << "the first game's record is whole: " << lines.back();
}

TEST(HostileInput, TheTerminalHoldsAtMostALineAndShowsWhatItEchoesEscaped)
{
    // 20 MiB without a line end, then a line: the long one is passed over, and no more of it
    // is held than the cap.
    const std::string endless = testing_support::ownTempPath("long_line.txt");
    std::ofstream(endless) << std::string(20u << 20, '\0') << "\nhelp\n";
    const std::string control = testing_support::ownTempPath("control.txt");
    std::ofstream(control) << "\x1b]0;a title\x07\xff\n";
    const std::string shown = testing_support::ownTempPath("terminal_out.txt");
    const Hostile cases[] = {
        {"a line of 20 MiB", "--text", endless, shown, 0, "", 120},
        {"an escape sequence and a byte that is not UTF-8", "--text", control, shown, 0, ""},
    };
    expectHandled(cases[0]);
    const std::string out = script_test::readWholeFile(shown);
    EXPECT_NE(out.find("A line of more than 8 MiB is passed over.\n"), std::string::npos) << out.substr(0, 2000);
    EXPECT_NE(out.find("A number taps that control"), std::string::npos) << "the line after it is read";

    expectHandled(cases[1]);
    const std::string echoed = script_test::readWholeFile(shown);
    EXPECT_NE(echoed.find("\"\\x1b]0;a title\\x07\\xff\" is no command here."), std::string::npos) << echoed;
    EXPECT_EQ(echoed.find('\x1b'), std::string::npos) << "a raw escape reached the terminal";
}

TEST(HostileInput, TheTerminalReadsNoFasterThanTheGameTakesCommands)
{
    // Endless taps: held back in the pipe while a command waits for its screen, not in memory.
    const auto run =
        testing_support::runBounded("sh -c 'yes 1 | " + std::string(ESCAPE_BINARY) + " --text'", "/dev/null",
                                    "/dev/null", testing_support::ownTempPath("errors.txt"), 3s);
    EXPECT_TRUE(run.killed) << "endless input ended: " << run.errors;
    EXPECT_LE(run.peakMiB, 150) << "peak resident memory in MiB after 3 s";
}

}  // namespace
