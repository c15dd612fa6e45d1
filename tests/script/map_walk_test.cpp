// Walking the location map through the script driver, with nothing but the trace to go on.
#include "scene/location_table.h"
#include "support/journey.h"
#include "support/run_script.h"

#include <gtest/gtest.h>

#include <set>

using namespace script_test;
using Lines = std::vector<std::string>;

namespace {

const std::set<int> kAdvertLocations = {98, 111, 129, 147, 162, 178, 199, 215, 232, 249, 268, 285, 305, 320, 335, 347};

// Builds one long script that clicks each binding of the table once, then runs it in a single
// game, so that locations are also entered again after earlier visits.
TEST(MapWalk, EveryControlEntersItsTargetAndHoldsAskingForTheAdvertOnAdvertLocations)
{
    std::string steps = kToFirstLocation;
    // The frame the script will stand on at this point of its text. Each branch below must update
    // it, or the next wayBetween would start from the wrong screen.
    int at = scene::kFirstLocation;
    for (const auto& location : scene::locationTable()) {
        for (const auto& binding : location.bindings) {
            steps += wayBetween(at, location.frame);
            steps += "click " + std::string(binding.control) + "\n";
            // This control restarts the game, so the steps replay start-up and the intro: one tick
            // to frame 2, then 53 ticks after the Start click, then q1_btn to the first location.
            if (binding.target == 1) {  // q2_btn: start-up, then the title screen
                steps += "expect frame 1 playing\ntick\nexpect frame 2 held\nclick q_btn\ntick 53\nclick q1_btn\n";
                at = scene::kFirstLocation;
            } else if (binding.target == 349) {  // q650_btn: the code door, and back
                // The door is outside the map, so the script steps back through q651_btn at once
                // and goes on from the last location.
                steps += "expect frame 349 held\nclick q651_btn\n";
                at = scene::kLastLocation;
            } else {
                steps += "expect frame " + std::to_string(binding.target) + " held\n";
                at = binding.target;
            }
        }
    }
    auto run = runScript(steps);
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    // Each entry into an advert location asks for the full-screen advert right away, and no other
    // entry does.
    int adverts = 0;
    for (std::size_t i = 0; i < run.trace.size(); ++i) {
        if (run.trace[i].rfind("enter ", 0) != 0)
            continue;
        // "enter " is six characters long, so "enter 98" gives 98.
        const int frame = std::stoi(run.trace[i].substr(6));
        // The request must be the very next trace line. The bound check covers an entry that ends
        // the trace.
        const bool asked = i + 1 < run.trace.size() && run.trace[i + 1] == "native showAd 2 102";
        EXPECT_EQ(asked, kAdvertLocations.count(frame) == 1) << "entering " << frame << " at trace line " << i + 1;
        adverts += asked;
    }
    // There are 16 advert locations, so a larger count means some of them asked again on a later
    // entry.
    EXPECT_GT(adverts, 16);
}

TEST(MapWalk, WalkingNinetyEightNinetyNineNinetyEightNinetyNineNinetyEightAsksThreeTimes)
{
    auto run = runScript(kToFirstLocation + "click q8_btn\nclick q10_btn\nclick q8_btn\nclick q10_btn\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // The walk enters 98 three times and 99 twice. 98 asks on each entry and 99 on none, hence
    // three lines.
    EXPECT_EQ(only(run.trace, "native showAd 2"), Lines(3, "native showAd 2 102"));
}

TEST(MapWalk, ALocationEnteredManyTimesThenClickedOnceMovesOnce)
{
    // Frame 99 is entered three times before q3_btn is clicked. If each entry left one more
    // handler behind, that single click would enter 100 several times.
    auto run = runScript(kToFirstLocation + "click q8_btn\nclick q10_btn\nclick q8_btn\nclick q10_btn\n"
                                            "click q8_btn\nclick q3_btn\nexpect frame 100 held\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(only(run.trace, "enter 100").size(), 1u) << "the go-to ran once";
}

TEST(MapWalk, APressReleasedOffTheControlMovesNothing)
{
    // The first release is over no control and the second over a different one. Neither counts as
    // a click on q8_btn, and q7_btn does not react to a release whose press began elsewhere.
    auto run = runScript(kToFirstLocation + "press q8_btn\nrelease\nexpect frame 98 held\n"
                                            "press q8_btn\nrelease q7_btn\nexpect frame 98 held\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
}

}  // namespace
