// The code door, the timed encounter and its timer, and the ending.
#include "support/journey.h"
#include "support/run_script.h"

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

TEST(Encounter, BackEndsTheEncounterAndTheTitleStaysHeldPastItsThreeSeconds)
{
    auto run = runScript(kToEncounter + "tick 10\nkey back\ntick\nexpect frame 2 held\ntick 60\n"
                                        "expect frame 2 held\ntick 100\nexpect frame 2 held\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
}

// Where the main scene is when an encounter's three seconds run out, and what follows. The timer
// acts only while the scene still stands on the entry into 351 that armed it; once that
// encounter is over (a pick, another frame, Back, a new entry into 351) it does nothing, and
// the screen then on stays as it is. Every step counts ticks from the entry into 351: its
// timer is due just before the 72nd tick after it. The rows that end on `state` run well past
// that time and show that nothing was entered after the screen was reached.
struct TimeOut {
    const char* where;
    std::string steps;
    Lines tail;  // the last lines of the trace
};

TEST(Encounter, TheTimerActsOnlyOnItsOwnEncounter)
{
    const std::string toRetry = "click vrag\ntick 35\n";                        // 386 held at +35
    const std::string toVictory = "click vrag2\ntick 21\n";                     // 409 held at +21
    const std::string toMapEnd = toRetry + "click q660_btn\nclick q652_btn\n";  // 348 held at +35
    const std::string pastTheTimer = "tick 60\nstate\n";                        // +95 or later
    const TimeOut rows[] = {
        {"held at 351 on the entry that armed it: the failure branch",
         "tick 71\nexpect frame 351 held\ntick\nexpect frame 352 playing\ntick 34\n",
         {"enter 385", "enter 386", "native showAd 2 102"}},
        {"held at 351 on a later entry: only that entry's own timer, 3000 ms after it",
         toRetry + "click q660_btn\nclick q661_btn\ntick 37\nexpect frame 351 held\n"
                   "tick 34\nexpect frame 351 held\ntick\nexpect frame 352 playing\ntick 34\n",
         {"enter 385", "enter 386", "native showAd 2 102"}},
        {"playing the failure branch",
         "tick 60\nclick vrag\ntick 12\nexpect frame 364 playing\ntick 53\n",
         {"enter 385", "enter 386", "native showAd 2 102"}},
        {"playing the intro",
         "key back\ntick 41\nclick q_btn\ntick 31\nexpect frame 34 playing\ntick 22\n",
         {"enter 54", "enter 55", "enter 96", "enter 97"}},
        {"playing the ending",
         toVictory + "click q663_btn\nclick q664_btn\ntick 51\nexpect frame 463 playing\n",
         {"enter 462", "enter 463"}},
        {"held at 386", toRetry + pastTheTimer, {"enter 386", "native showAd 2 102", "state 386 held"}},
        {"held at 409", toVictory + pastTheTimer, {"enter 408", "enter 409", "state 409 held"}},
        {"held at 411",
         toVictory + "click q663_btn\n" + pastTheTimer,
         {"enter 411", "native showAd 2 102", "state 411 held"}},
        {"held at 350 after a quick retry",
         toRetry + "click q660_btn\n" + pastTheTimer,
         {"native showAd 2 102", "enter 350", "state 350 held"}},
        {"held at 349, the door shown again",
         toMapEnd + "click q650_btn\n" + pastTheTimer,
         {"enter 348", "enter 349", "state 349 held"}},
        {"held at 348", toMapEnd + pastTheTimer, {"enter 350", "enter 348", "state 348 held"}},
        {"held at 2 after Back",
         "key back\ntick\n" + pastTheTimer + pastTheTimer,
         {"enter 2", "state 2 held", "state 2 held"}},
        {"held at 97",
         "key back\ntick\nclick q_btn\ntick 53\n" + pastTheTimer,
         {"enter 96", "enter 97", "state 97 held"}},
        {"held on location 344",
         toMapEnd + "click q503_btn\n" + pastTheTimer,
         {"enter 348", "enter 344", "state 344 held"}},
    };
    for (const TimeOut& row : rows) {
        auto run = runScript(kToEncounter + row.steps);
        EXPECT_EQ(run.exitCode, 0) << row.where << ": " << run.errors;
        EXPECT_EQ(tail(run.trace, row.tail.size()), row.tail) << row.where;
    }
}

}  // namespace
