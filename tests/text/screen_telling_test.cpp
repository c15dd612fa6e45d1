// What the terminal prints between two snapshots of the screen: the one last told and the one
// now. Each row is a pair and the lines it gives; an empty line is the blank line before a
// screen printed whole.
#include "frontends/text/screen_telling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using textfront::ScreenSnapshot;
using textfront::tell;
using Lines = std::vector<std::string>;

// Checks textfront::tell, which takes the snapshot last told and the one now and gives the lines
// to print together with the next told snapshot. Small helpers build snapshots from a frame
// number, an entry count and the lines on screen, then layer captions, services or waiting
// captions on top. The first test runs a table of independent pairs and compares the lines alone.
// The second feeds each result's told snapshot into the next call, as a running session must.
const Lines kTitle = {"== Escape ==", "1. Start"};
const Lines kHall = {"== Hall ==", "Text field: \"\" (type TEXT to change it)", "1. Back"};
const Lines kDialog = {"Dialog: Leave the game?", "1. Yes", "2. No"};

// The frame says where the scene is, while entries also grows when the same frame is entered
// again. Going from frame 54, entry 54 to frame 54, entry 56 prints the whole screen only if
// inputs rose too; with inputs unchanged, just the changed lines are told.
ScreenSnapshot held(int frame, long entries, Lines screen, long inputs = 0)
{
    ScreenSnapshot s;
    s.held = true;
    s.frame = frame;
    s.entries = entries;
    s.inputs = inputs;
    s.screen = std::move(screen);
    return s;
}

// Sets no screen lines: while the scene moves, the last held screen is known only from the told
// snapshot.
ScreenSnapshot playing(int frame, long entries)
{
    ScreenSnapshot s;
    s.frame = frame;
    s.entries = entries;
    return s;
}

// On the now side these are the captions showing; on the told side, the ones already accounted
// for, which are not told again.
ScreenSnapshot withCaptions(ScreenSnapshot s, Lines captions)
{
    s.captions = std::move(captions);
    return s;
}

// The modal flag separates a dialog from a notice. When a notice goes nothing is printed, but when
// a dialog goes the screen beneath it is printed whole again.
ScreenSnapshot withServices(ScreenSnapshot s, Lines services, bool modal = false)
{
    s.services = std::move(services);
    s.modal = modal;
    return s;
}

// What was told of the scene playing on, with captions that first showed on the frame entry
// `at` and are not told yet.
ScreenSnapshot withWaiting(ScreenSnapshot s, Lines waiting, long at)
{
    // A waiting caption is listed in captions as well, so it counts as seen though it is still
    // untold. With `at` 3, a snapshot at entry 3 keeps it waiting and one at entry 4 releases it.
    s.captions.insert(s.captions.end(), waiting.begin(), waiting.end());
    s.waiting = std::move(waiting);
    s.waitingAt = at;
    return s;
}

// What was told of the scene playing on: the held screen, and "..." after it.
ScreenSnapshot toldPlaying(ScreenSnapshot s)
{
    s.held = false;
    return s;
}

// Only a screen printed whole gets the leading blank line; changed lines, captions and dialogs are
// expected without it.
Lines whole(const Lines& screen)
{
    Lines lines{""};
    lines.insert(lines.end(), screen.begin(), screen.end());
    return lines;
}

// One row of the table; `what` is printed when the row fails, as the rows have no other label.
struct Case {
    const char* what;
    ScreenSnapshot told;
    ScreenSnapshot now;
    Lines lines;
};

TEST(ScreenTelling, EachPairOfSnapshotsGivesItsLines)
{
    // Differs from kHall in its middle line only, so a row can tell a single changed line from a
    // full reprint.
    Lines hallTyped = kHall;
    hallTyped[1] = "Text field: \"31\" (type TEXT to change it)";
    // No row builds on the one before: each spells out its own told snapshot, so rows can be added
    // or moved freely.
    const Case cases[] = {
        {"nothing is told while the intro plays before any screen", {}, playing(1, 1), {}},
        {"the first screen is printed whole", {}, held(2, 2, kTitle), whole(kTitle)},
        {"the same screen again says nothing", held(2, 2, kTitle), held(2, 2, kTitle), {}},
        {"the scene plays on past its screen", held(2, 2, kTitle), playing(3, 3), {"..."}},
        {"... is told once", toldPlaying(held(2, 2, kTitle)), playing(30, 30), {}},
        {"a late timer that sets the held frame playing is no animation", held(2, 2, kTitle), playing(2, 2), {}},
        {"the screen the animation leads to is printed whole", toldPlaying(held(2, 2, kTitle)), held(54, 54, kHall),
         whole(kHall)},
        {"a changed line is told alone", held(54, 54, kHall), held(54, 54, hallTyped, 1), {hallTyped[1]}},
        {"a line that went is not told", held(54, 54, hallTyped), held(54, 54, {kHall[0], kHall[2]}), {}},
        {"a screen a late timer bounced back to tells only what changed",
         held(54, 54, kHall),
         held(54, 56, hallTyped),
         {hallTyped[1]}},
        {"the same screen entered again at the player's doing is printed whole", held(54, 54, kHall),
         held(54, 56, kHall, 1), whole(kHall)},
        {"a dialog appears below the screen", held(2, 2, kTitle), withServices(held(2, 2, kTitle), kDialog, true),
         kDialog},
        {"a notice that went is not told",
         withServices(held(2, 2, kTitle), {"Notice: Saved."}),
         held(2, 2, kTitle),
         {}},
        {"the screen is printed whole once a dialog over it has gone", withServices(held(2, 2, kTitle), kDialog, true),
         held(2, 2, kTitle), whole(kTitle)},
        {"a dialog still up is told again below a screen printed whole",
         withServices(held(2, 2, kTitle), kDialog, true), withServices(held(3, 3, kHall), kDialog, true),
         [] {
             // The dialog follows the hall directly, with no second blank line between them.
             Lines lines = whole(kHall);
             lines.insert(lines.end(), kDialog.begin(), kDialog.end());
             return lines;
         }()},
        {"the captions an animation shows wait for the frame after the one they came on",
         withCaptions(held(2, 2, kTitle), {"Escape"}),
         withCaptions(playing(3, 3), {"Escape", "The storm breaks.", "Run!"}),
         {"..."}},
        {"still on that frame, they wait",
         withWaiting(toldPlaying(held(2, 2, kTitle)), {"The storm breaks.", "Run!"}, 3),
         withCaptions(playing(3, 3), {"The storm breaks.", "Run!"}),
         {}},
        {"then they are told each on a line of its own, and the new ones wait",
         withWaiting(toldPlaying(held(2, 2, kTitle)), {"The storm breaks.", "Run!"}, 3),
         withCaptions(playing(4, 4), {"Run!", "Inside."}),
         {"The storm breaks.", "Run!"}},
        {"a caption told in this animation is not told again",
         withCaptions(toldPlaying(held(2, 2, kTitle)), {"Escape", "Run!"}),
         withCaptions(playing(20, 20), {"Run!"}),
         {}},
        {"a caption that the screen the animation comes to shows is left to the screen",
         withWaiting(toldPlaying(held(97, 97, kHall)), {"Escape"}, 98), withCaptions(held(2, 99, kTitle), {"Escape"}),
         whole(kTitle)},
        {"one that it does not show is told before it", withWaiting(toldPlaying(held(97, 97, kHall)), {"The End"}, 98),
         withCaptions(held(2, 99, kTitle), {"Escape"}),
         [] {
             // The old caption comes first, then the blank line and the title. "Escape" is on the
             // new screen's caption list, yet gets no line of its own.
             Lines lines{"The End"};
             const Lines title = whole(kTitle);
             lines.insert(lines.end(), title.begin(), title.end());
             return lines;
         }()},
        {"a late timer's bounce tells no caption", held(2, 2, kTitle), withCaptions(playing(2, 2), {"Run!"}), {}},
        {"no caption is told before the first screen", {}, withCaptions(playing(1, 1), {"Loading"}), {}},
        {"what the services show while the scene plays waits for the next screen",
         held(2, 2, kTitle),
         withServices(playing(2, 2), kDialog, true),
         {}},
    };
    // Compares the printed lines only; a wrong told snapshot would show in the next test, where it
    // is fed back.
    for (const Case& c : cases)
        EXPECT_EQ(tell(c.told, c.now).lines, c.lines) << c.what;
}

TEST(ScreenTelling, WhatIsToldCarriesTheHeldScreenThroughAnAnimation)
{
    // Told frame by frame, as the terminal's loop does: the title, the intro, the first room.
    const ScreenSnapshot steps[] = {held(2, 2, kTitle), playing(3, 3), playing(40, 40), held(54, 54, kHall)};
    // A default snapshot stands for a terminal that has printed nothing, so the title counts as
    // the first screen.
    ScreenSnapshot told;
    Lines printed;
    for (const ScreenSnapshot& now : steps) {
        auto telling = tell(told, now);
        printed.insert(printed.end(), telling.lines.begin(), telling.lines.end());
        // Carry telling.told forward, not `now`: the playing snapshots have no screen lines, and
        // the told one remembers that "..." was already printed.
        told = telling.told;
    }
    // Eight lines in all: a blank and two for the title, one "..." for both playing snapshots,
    // then a blank and three for the hall.
    Lines expected = whole(kTitle);
    expected.push_back("...");
    const Lines hall = whole(kHall);
    expected.insert(expected.end(), hall.begin(), hall.end());
    EXPECT_EQ(printed, expected);
    // The hall must end up as the told screen, since the next call would compare against it.
    EXPECT_EQ(told.screen, kHall);
}

}  // namespace
