// Hostile inputs through build/escape as a user could give them: each must end with its exit code
// and one line on standard error, within a time and a peak of memory far beyond what it needs
// (so that a loaded machine cannot break the bounds, while a hang or a run away still does).
#include "support/bounded_run.h"
#include "support/own_temp_path.h"
#include "support/run_binary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include <sys/stat.h>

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
    EXPECT_EQ(run.errors, c.line + "\n") << c.what;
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
    std::string points;
    for (int i = 0; i < 600000; ++i)
        points += i ? ",[0,1]" : "[1,0]";
    const std::string polygon =
        artworkFile("polygon.json", "[720, 1280]", R"({"shape": "polygon", "points": [)" + points + "]}");
    const std::string canvas = artworkFile("canvas.json", "[1000000, 1e-300]", R"({"fill": "#000000"})");
    const std::string inPlacement = R"(: symbol "S", placement 0: )";
    const Hostile cases[] = {
        {"a polygon of 600 000 points", "--script - --artwork " + polygon, "/dev/null", "/dev/null", 2,
         polygon + inPlacement + "look points: at most 1000 to a shape, got 600000", 400},
        {"a canvas that no window can take", "--script - --artwork " + canvas, "/dev/null", "/dev/null", 2,
         canvas + ": canvas [1000000, 1e-300]: width and height must be from 1 to 8192 pixels"},
    };
    for (const Hostile& c : cases)
        expectHandled(c);
}

}  // namespace
