// The code door, the timed encounter with its late timers, and the ending.
#include "journey.h"
#include "run_script.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace script_test;
using Lines = std::vector<std::string>;

namespace {

Lines tail(const Lines& trace, std::size_t n)
{
    return n > trace.size() ? trace : Lines(trace.end() - static_cast<std::ptrdiff_t>(n), trace.end());
}

TEST(Door, OnlyTheExactCodeConfirmedWithPlayBut10Opens)
{
    const char* wrong[] = {"\" 316907\"", "\"316907 \"", "\"0316907\"", "\"316907\\n\"",
                           "\"31690\"",   "\"3169070\"", "\"\""};
    std::string steps = kToDoor;
    for (const char* text : wrong)
        steps += std::string("type txtPas10 ") + text + "\nclick playBut10\nexpect frame 349 held\n";
    // The right text, but a click anywhere else.
    steps += "type txtPas10 \"316907\"\nclick txtPas10\nexpect frame 349 held\n";
    // Corrected and confirmed: the door opens.
    steps += "click playBut10\nexpect frame 350 held\n";
    auto run = runScript(steps);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(tail(run.trace, 1), (Lines{"enter 350"}));
}

TEST(Door, AfterLeavingByQ651TheCheckStillRunsButOnlyPlayBut10Counts)
{
    auto run = runScript(kToDoor + "type txtPas10 \"316907\"\nclick q651_btn\nexpect frame 348 held\n"
                                   "click q503_btn\nexpect frame 344 held\nclick q499_btn\nclick q650_btn\n"
                                   "type txtPas10 \"316907\"\nclick playBut10\nexpect frame 350 held\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
}

TEST(Encounter, NoPickInThreeSecondsPlaysTheFailureBranchExactlyAsVrag)
{
    auto timedOut = runScript(kToEncounter + "tick 71\nexpect frame 351 held\ntick 35\nexpect frame 386 held\n");
    auto picked = runScript(kToEncounter + "click vrag\ntick 35\nexpect frame 386 held\n");
    ASSERT_EQ(timedOut.exitCode, 0) << timedOut.errors;
    ASSERT_EQ(picked.exitCode, 0) << picked.errors;
    Lines want;
    for (int f = 352; f <= 386; ++f)
        want.push_back("enter " + std::to_string(f));
    want.push_back("native showAd 2 102");
    EXPECT_EQ(tail(timedOut.trace, want.size()), want);
    EXPECT_EQ(tail(picked.trace, want.size()), want);
}

TEST(Encounter, Vrag2PlaysTheSuccessBranchThenTheEndingReturnsToTheTitle)
{
    auto run = runScript(kToEncounter + "click vrag2\ntick 21\nexpect frame 409 held\nclick q663_btn\n"
                                        "expect frame 411 held\nclick q664_btn\ntick 746\nexpect frame 1158 playing\n"
                                        "tick\nexpect frame 1 playing\ntick\nexpect frame 2 held\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    Lines frames = only(run.trace, "enter ");
    auto at409 = std::find(frames.begin(), frames.end(), "enter 388");
    ASSERT_NE(at409, frames.end());
    Lines branch(at409, at409 + 22);
    Lines want;
    for (int f = 388; f <= 409; ++f)
        want.push_back("enter " + std::to_string(f));
    EXPECT_EQ(branch, want);
    EXPECT_EQ(tail(run.trace, 5),
              (Lines{"enter 1158", "native showAd 2 102", "enter 1", "native showAd 1 8", "enter 2"}));
}

TEST(Encounter, BackWithTheTimerPendingLeadsToTheTitleAndTheIntroThenPlaysByItself)
{
    auto run = runScript(kToEncounter + "tick 10\nkey back\ntick\nexpect frame 2 held\ntick 60\n"
                                        "expect frame 2 held\ntick\nexpect frame 3 playing\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
}

// Where the main scene is when the encounter's timer fires, and what follows. Every step counts
// ticks from the entry into 351: the timer fires just before the 72nd tick after it.
struct LateTimer {
    const char* where;
    std::string steps;
    Lines tail;  // the last lines of the trace
};

TEST(Encounter, LateTimersFollowTheirTable)
{
    const std::string toRetry = "click vrag\ntick 35\n";                        // 386 held at +35
    const std::string toVictory = "click vrag2\ntick 21\n";                     // 409 held at +21
    const std::string toMapEnd = toRetry + "click q660_btn\nclick q652_btn\n";  // 348 held at +35
    const LateTimer rows[] = {
        {"held at 351 on the entry that armed it",
         "tick 71\nexpect frame 351 held\ntick\n"
         "expect frame 352 playing\ntick 34\n",
         {"enter 385", "enter 386", "native showAd 2 102"}},
        {"held at 351 on a later entry",
         toRetry + "click q660_btn\nclick q661_btn\ntick 36\n"
                   "expect frame 351 held\ntick\nexpect frame 352 playing\n"
                   "tick 34\nexpect frame 386 held\ntick\n",
         {"enter 386", "native showAd 2 102", "enter 387", "enter 386", "native showAd 2 102"}},
        {"playing the failure branch",
         "tick 60\nclick vrag\ntick 12\nexpect frame 364 playing\ntick 23\n"
         "tick 30\nexpect frame 386 held\n",
         {"enter 385", "enter 386", "native showAd 2 102"}},
        {"playing the intro",
         "key back\ntick 41\nclick q_btn\ntick 31\nexpect frame 34 playing\ntick 22\n",
         {"enter 54", "enter 55", "enter 96", "enter 97"}},
        {"playing the ending",
         toVictory + "click q663_btn\nclick q664_btn\ntick 51\nexpect frame 463 playing\n",
         {"enter 462", "enter 463"}},
        {"held at 386",
         toRetry + "tick 36\nexpect frame 386 held\ntick\nexpect frame 386 held\n",
         {"enter 386", "native showAd 2 102", "enter 387", "enter 386", "native showAd 2 102"}},
        {"held at 409",
         toVictory + "tick 50\nexpect frame 409 held\ntick\nexpect frame 409 held\n",
         {"enter 409", "enter 410", "enter 409"}},
        {"held at 411",
         toVictory + "click q663_btn\ntick 51\nexpect frame 412 playing\n",
         {"enter 411", "native showAd 2 102", "enter 412"}},
        {"held at 350 after a quick retry",
         toRetry + "click q660_btn\ntick 37\nexpect frame 351 held\n"
                   "tick 71\nexpect frame 351 held\ntick\n",
         {"enter 350", "enter 351", "enter 352"}},
        {"held at 349, the door shown again",
         toMapEnd + "click q650_btn\ntick 37\nexpect frame 350 held\n",
         {"enter 348", "enter 349", "enter 350"}},
        {"held at 348", toMapEnd + "tick 37\nexpect frame 349 held\n", {"enter 350", "enter 348", "enter 349"}},
        {"held at 2 after Back",
         "key back\ntick\ntick 70\nexpect frame 2 held\ntick\nexpect frame 3 playing\n",
         {"enter 2", "enter 3"}},
        {"held at 97",
         "key back\ntick\nclick q_btn\ntick 53\nexpect frame 97 held\ntick 18\n"
         "expect frame 98 held\n",
         {"enter 96", "enter 97", "enter 98", "native showAd 2 102"}},
        {"held on location 344",
         toMapEnd + "click q503_btn\ntick 37\nexpect frame 345 held\n",
         {"enter 348", "enter 344", "enter 345"}},
    };
    for (const LateTimer& row : rows) {
        auto run = runScript(kToEncounter + row.steps);
        EXPECT_EQ(run.exitCode, 0) << row.where << ": " << run.errors;
        EXPECT_EQ(tail(run.trace, row.tail.size()), row.tail) << row.where;
    }
}

}  // namespace
