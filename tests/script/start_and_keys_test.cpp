// Start-up, the title screen, the intro and the phone's keys, as the script driver shows them.
#include "support/journey.h"
#include "support/run_script.h"

#include <gtest/gtest.h>

using script_test::entered;
using script_test::only;
using script_test::runScript;
using Lines = std::vector<std::string>;

namespace {

// The whole trace is compared, so a second banner request or a move away from frame 2 during the
// 30 ticks would show.
TEST(StartUp, AsksForTheBannerOnceAndHoldsTheTitleScreen)
{
    auto run = runScript("state\ntick\nstate\ntick 30\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.trace,
              (Lines{"enter 1", "native showAd 1 8", "state 1 playing", "enter 2", "state 2 held", "state 2 held"}));
}

// The click itself shows frame 3, so 51 ticks reach 54. The 52nd enters 55 and goes on to 96
// within the same tick, and the 53rd reaches 97, where the intro holds.
TEST(StartUp, IntroPlaysThreeToFiftyFourJumpsToNinetySixAndHoldsOnNinetySevenFiftyThreeTicksAfterTheClick)
{
    auto run = runScript("tick\nclick q_btn\ntick 52\nexpect frame 96 playing\ntick\nexpect frame 97 held\n"
                         "tick 5\nclick q1_btn\nexpect frame 98 held\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    std::vector<int> frames = entered(run.trace);
    std::vector<int> want = {1, 2};
    // Runs to 55 because that frame is entered, and so traced, before the jump to 96 takes the
    // player on.
    for (int f = 3; f <= 55; ++f)
        want.push_back(f);
    want.insert(want.end(), {96, 97, 98});
    EXPECT_EQ(frames, want);
    // The intro itself asks for nothing: one banner comes from start-up and one full-screen advert
    // from entering 98.
    EXPECT_EQ(only(run.trace, "native"), (Lines{"native showAd 1 8", "native showAd 2 102"}));
}

TEST(Keys, BackAnywhereGoesToTheTitleWithBannerThenQuitNotice)
{
    using script_test::kToDoor;
    using script_test::kToEncounter;
    using script_test::kToFirstLocation;
    // On the title screen, mid-intro, on the closing screen, in the map, at the door, and during
    // the ending, where the cut means frame 1158 and its advert never come.
    const std::string ending = kToEncounter + "click vrag2\ntick 21\nclick q663_btn\nclick q664_btn\ntick 700\n";
    const std::string befores[] = {"tick\n",
                                   "tick\nclick q_btn\ntick 10\n",
                                   "tick\nclick q_btn\ntick 53\n",
                                   kToFirstLocation + "click q8_btn\n",
                                   kToDoor,
                                   ending};
    for (const std::string& before : befores) {
        // The 800 ticks after the return give a cut ending time to go on if it were still alive.
        // On the held title they add no trace lines, and neither does a passing expect, so the
        // trace still ends with the lines of the key press.
        auto run = runScript(before + "key back\ntick\nexpect frame 2 held\ntick 800\n");
        ASSERT_EQ(run.exitCode, 0) << before << run.errors;
        const Lines tail(run.trace.end() - 5, run.trace.end());
        // Back restarts at frame 1, whose banner request comes before the quit notice. The key's
        // own result is traced after both, and the following tick brings the title.
        EXPECT_EQ(tail, (Lines{"enter 1", "native showAd 1 8", "native onQuit", "key back prevented", "enter 2"}))
            << "after: " << before;
        EXPECT_TRUE(only(run.trace, "enter 1158").empty()) << "after: " << before;
    }
}

TEST(Keys, BackTwiceGivesTwoBannersAndTwoQuitNoticesAndOneRegistration)
{
    // The second press comes before any tick, while the game is still on frame 1, and the third
    // after the title has returned. One start-up banner and three pairs of banner and notice make
    // seven lines. If each restart registered the key handler once more, later presses would give
    // more than one pair.
    auto run = runScript("tick\nkey back\nkey back\ntick\nkey back\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(only(run.trace, "native"),
              (Lines{"native showAd 1 8", "native showAd 1 8", "native onQuit", "native showAd 1 8", "native onQuit",
                     "native showAd 1 8", "native onQuit"}));
    EXPECT_EQ(only(run.trace, "key"), (Lines{"key back prevented", "key back prevented", "key back prevented"}));
}

TEST(Keys, MenuAndSearchLogALineAndLeaveFrameAndModeAlone)
{
    // The click shows frame 3 and three ticks bring it to 6, where the intro is still playing
    // after all four keys.
    auto run = runScript("tick\nclick q_btn\ntick 3\nkey menu\nkey search\nkey enter\nkey other\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // Seven lines: a log line and a result each for menu and search, one result each for the two
    // other keys, and the state.
    const Lines tail(run.trace.end() - 7, run.trace.end());
    EXPECT_EQ(tail, (Lines{"log Menu key is pressed.", "key menu default", "log Search key is pressed.",
                           "key search default", "key enter default", "key other default", "state 6 playing"}));
}

TEST(StartUp, WhenHiddenTheBannerWaitsForShow)
{
    // Start-up runs on to the title while hidden, and the banner is asked for on show. The last
    // tick adds no second request.
    auto run = runScript("tick\nstate\nshow\ntick\n", /*hidden=*/true);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.trace, (Lines{"enter 1", "enter 2", "state 2 held", "native showAd 1 8"}));
}

TEST(StartUp, WithoutServicesNothingReachesAComponentAndTheGameBehavesTheSame)
{
    // Covers the intro, an advert location and the back key, each of which calls the component
    // when there is one.
    auto run = runScript("tick\nclick q_btn\ntick 53\nclick q1_btn\nkey back\ntick\nstate\n", false,
                         /*services=*/false);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(only(run.trace, "native").empty());
    EXPECT_EQ(run.trace.back(), "state 2 held");
    // The line before the final state, showing that back still led to the title through a fresh
    // start.
    EXPECT_EQ(run.trace[run.trace.size() - 2], "enter 2");
}

}  // namespace

// The title's storm plays while the title holds, but it is scenery: the screen still offers
// only its Start, and holds until the player taps it.
TEST(Title, TheStormPlaysButTheTitleOffersOnlyStartAndHolds)
{
    // The controls are listed once before and once after the 240 ticks, so a storm clip that
    // became clickable would add a name to the second line.
    auto run = script_test::runScript("tick\nshown\ntick 240\nexpect frame 2 held\nshown\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(script_test::only(run.trace, "shown"), (std::vector<std::string>{"shown q_btn", "shown q_btn"}));
    // Playing scenery must not move the main scene, so no entry follows frame 2.
    EXPECT_EQ(script_test::only(run.trace, "enter"), (std::vector<std::string>{"enter 1", "enter 2"}));
}
