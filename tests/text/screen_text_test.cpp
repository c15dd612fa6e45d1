// A screen's description as the terminal prints it: the name, the texts, the field's text, and
// the controls numbered in paint order, whatever their reading order, with the ways out already
// seen marked.
#include "frontends/text/encounter_text.h"
#include "frontends/text/screen_text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using game::ScreenControl;
using Lines = std::vector<std::string>;
using namespace std::chrono_literals;

// `painted` is the place in paint order, counted from 0, and it alone sets the order of the
// numbers. The trailing empty braces leave the last two members at their defaults, since the
// printed lines are checked without them.
ScreenControl tap(std::string caption, std::size_t painted, bool seen = false, bool allSeen = false)
{
    return {ScreenControl::Kind::Tap, std::move(caption), "", seen, allSeen, painted, {}, {}};
}

// The field has paint place 1 but takes no number, so the taps at 0, 2 and 3 come out as 1, 2 and
// 3, though Open is listed last.
TEST(ScreenText, NameTextsFieldThenTheControlsNumberedAsPainted)
{
    game::ScreenDescription screen;
    screen.name = "Code door";
    screen.lines = {"Six digits open this door."};
    screen.controls = {{ScreenControl::Kind::Field, "Tap to type", "12\"", false, false, 1, {}, {}},
                       tap("Back to Archway", 2, true),
                       tap("To Alcove", 3, true, true),
                       tap("Open", 0)};
    // The quote inside the field's text must come out escaped, and `allSeen` wins over `seen` when
    // both are set.
    EXPECT_EQ(textfront::screenLines(screen),
              (Lines{"== Code door ==", "Six digits open this door.", "Text field: \"12\\\"\" (type TEXT to change it)",
                     "1. Open", "2. Back to Archway (seen)", "3. To Alcove (all seen)"}));
    EXPECT_EQ(textfront::captionLines(screen), (Lines{"Code door", "Six digits open this door."}));
}

TEST(ScreenText, AScreenWithoutTextHasNoName)
{
    game::ScreenDescription screen;
    screen.controls = {tap("Go", 0)};
    EXPECT_EQ(textfront::screenLines(screen), Lines{"1. Go"});
}

// The time left is rounded up to whole seconds: 2,000,001 us tells 3 and 1 us still tells 1, in
// the singular. The bare "3" among the lines is the countdown and must not be printed.
TEST(ScreenText, TheEncounterIsOneLineOfChoicesWithTheSecondsLeftAndNoCountdown)
{
    game::ScreenDescription screen;
    screen.name = "It is here!";
    screen.lines = {"Run!", "3"};
    screen.controls = {tap("Face it", 1), tap("Run for the stairs", 0)};
    EXPECT_EQ(textfront::encounterLines(screen, 2'000'001us),
              (Lines{"== It is here! ==", "Run!", "3 seconds left: 1. Run for the stairs, or 2. Face it."}));
    EXPECT_EQ(textfront::encounterLines(screen, 1us).back(), "1 second left: 1. Run for the stairs, or 2. Face it.");
}

}  // namespace
