// Runs that many scripts share, or that must end quickly whatever the script says: a preloaded
// artwork, and a limit on the game time a whole script may let pass.
#include "support/journey.h"
#include "support/run_script.h"

#include "game/game.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>

namespace {

script_test::ScriptRun runWith(const script::DriverOptions& options, const std::string& script)
{
    std::istringstream in(script);
    std::ostringstream out, err;
    const int code = script::runScript(in, out, err, options);
    return {code, script_test::lines(out.str()), err.str()};
}

TEST(BoundedRuns, APreloadedArtworkPlaysAsTheFileDoesAndServesManyRuns)
{
    const std::string script = script_test::kToEncounter + "wait 3000\nstate\n";
    const auto fromFile = script_test::runScript(script);
    ASSERT_EQ(fromFile.exitCode, 0) << fromFile.errors;

    script::DriverOptions options;
    // A path that does not exist proves the point: a run that went to the file would fail, so exit
    // code 0 means the preloaded artwork was used.
    options.artworkPath = "/nonexistent/unused.json";
    options.artwork = std::make_shared<const artwork::Artwork>(game::loadGameArtwork(ESCAPE_ARTWORK_PATH));
    // Both runs share the one const artwork. The second would show in its trace if the first had
    // left anything behind in it.
    for (int run = 0; run < 2; ++run) {
        const auto preloaded = runWith(options, script);
        EXPECT_EQ(preloaded.exitCode, 0) << preloaded.errors;
        EXPECT_EQ(preloaded.trace, fromFile.trace) << "run " << run;
    }
}

TEST(BoundedRuns, AGameTimeLimitRefusesTheStepThatWouldPassIt)
{
    script::DriverOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    options.gameTimeLimit = std::chrono::seconds{1};
    // At 24 ticks a second, 12 ticks are 500 ms, so with the wait exactly 1000 ms pass. Reaching
    // the limit is allowed.
    const auto within = runWith(options, "wait 500\ntick 12\nstate\n");
    EXPECT_EQ(within.exitCode, 0) << within.errors;

    // The same 1000 ms and then one more: the third line is refused before it runs, and the run
    // ends there, so `state` prints nothing.
    const auto beyond = runWith(options, "wait 500\ntick 12\nwait 1\nstate\n");
    EXPECT_EQ(beyond.exitCode, 2);
    EXPECT_EQ(beyond.errors, "script line 3: this run lets at most 1000 ms of game time pass\n");
    EXPECT_EQ(script_test::only(beyond.trace, "state"), std::vector<std::string>{});

    // The limit holds for ticks as for waits: 25 of them take about 1042 ms.
    const auto ticks = runWith(options, "tick 25\n");
    EXPECT_EQ(ticks.exitCode, 2) << "25 ticks are more than a second";
}

}  // namespace
