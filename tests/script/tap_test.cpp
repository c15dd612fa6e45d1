// `tap X Y` takes a finger's road from a canvas point, as the window does: the control under the
// point, if any, pressed and released at once.
#include "support/journey.h"
#include "support/run_script.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace script_test;

namespace {

// Checks that a tap on a canvas point does what a click on the control under it does, and does
// nothing where no control lies. The tests learn the controls' places from the script itself,
// through `shown` and `locate`, so no rectangle is written down here. They then compare the traces
// of whole runs that differ only in the one tapped or clicked line. Each run repeats the steps
// from the start, so the steps must lead to the same state every time.
struct Point {
    long x, y;
};

// Every shown control's rect after the steps, as `locate` tells them: "locate NAME X Y W H".
std::vector<std::string> shownRects(const std::string& steps)
{
    const auto shown = runScript(steps + "shown\n");
    EXPECT_EQ(shown.exitCode, 0) << shown.errors;
    // The answer is read from the last trace line, so `shown` must stay the last command of that
    // run. Cutting off the word itself leaves only the names.
    std::istringstream names(shown.trace.back().substr(std::string("shown").size()));
    std::string locating;
    for (std::string name; names >> name;)
        locating += "locate " + name + "\n";
    return only(runScript(steps + locating).trace, "locate ");
}

bool inside(const std::string& locateLine, Point p)
{
    std::istringstream words(locateLine);
    std::string command, name;
    long x, y, w, h;
    words >> command >> name >> x >> y >> w >> h;
    // The right and lower edges lie outside: a control with x 10 and w 5 covers 10 to 14, and 15
    // is beside it.
    return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h;
}

// The middle of the shown control, from its `locate` line.
Point middleOf(const std::string& steps, const std::string& name)
{
    const auto run = runScript(steps + "locate " + name + "\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    std::istringstream words(run.trace.back());
    std::string command, located;
    long x = 0, y = 0, w = 0, h = 0;
    words >> command >> located >> x >> y >> w >> h;
    // Halves are rounded down, so x 10 and w 5 give 12, which is still within the control.
    return {x + w / 2, y + h / 2};
}

std::string tapAt(Point p) { return "tap " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n"; }

TEST(Tap, OnAControlsMiddleDoesWhatClickingItDoes)
{
    struct Case {
        const char* what;
        std::string steps;
        std::string control;
        std::string after;  // what shows the difference the click made
    };
    const Case cases[] = {
        {"the title's Start", "tick\n", "q_btn", "state\ntick 53\nstate\n"},
        {"a sign of the first location", kToFirstLocation, "q7_btn", "state\nshown\n"},
        {"a prop's button", kToFirstLocation, "w4_btn", "state w4_btn\ntick 5\nstate w4_btn\n"},
        {"the door's confirm, with the code typed", kToDoor + "type txtPas10 \"316907\"\n", "playBut10", "state\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The run without the click is the baseline. If it equalled the clicked run, a tap that
        // did nothing would also match the click and prove nothing.
        const auto untouched = runScript(c.steps + c.after);
        const auto clicked = runScript(c.steps + "click " + c.control + "\n" + c.after);
        const auto tapped = runScript(c.steps + tapAt(middleOf(c.steps, c.control)) + c.after);
        ASSERT_EQ(clicked.exitCode, 0) << clicked.errors;
        ASSERT_NE(clicked.trace, untouched.trace) << "the click should change something";
        EXPECT_EQ(tapped.exitCode, 0) << tapped.errors;
        EXPECT_EQ(tapped.trace, clicked.trace);
    }
}

TEST(Tap, BesideEveryControlDoesNothing)
{
    struct Case {
        const char* what;
        std::string steps;
        Point point;
    };
    const Case cases[] = {
        {"the floor of the first location", kToFirstLocation, {600, 1200}},
        {"the title's stormy sky", "tick\n", {360, 400}},
        {"beyond the canvas' edge", kToFirstLocation, {-20, 640}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A control lying over the point ends the test here, before a tap that rightly pressed it
        // could be taken for a failure.
        for (const std::string& rect : shownRects(c.steps))
            ASSERT_FALSE(inside(rect, c.point)) << "the point should lie beside every control, not in " << rect;
        // The 30 ticks between the two `state` lines bring out an effect that shows only some time
        // after the tap.
        const std::string after = "state\nshown\ntick 30\nstate\n";
        const auto untouched = runScript(c.steps + after);
        const auto tapped = runScript(c.steps + tapAt(c.point) + after);
        EXPECT_EQ(tapped.exitCode, 0) << tapped.errors;
        EXPECT_EQ(tapped.trace, untouched.trace);
    }
}

}  // namespace
