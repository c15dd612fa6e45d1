// What the terminal says in answer to a line, decided from what it told the player and what
// the game answered: each row a command, what the terminal knows, and what it does and says.
#include "frontends/text/text_answers.h"
#include "scene/story_frames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using textfront::Answer;
using textfront::Command;
using textfront::Move;
using textfront::ScreenKnown;
using Lines = std::vector<std::string>;

// The flag in each control says whether it is still on the screen. A control that has gone keeps
// its number, so 2 is answered differently from 3, which was never given out. No fields are set,
// so `type` is refused here.
ScreenKnown hall()
{
    ScreenKnown known;
    known.controls = {{"To Cellar 7", "q7_btn", true}, {"Gone away", "q9_btn", false}};
    return known;
}

// Only the second of the two fields is shown, so a move that types has to get past a hidden one.
ScreenKnown door()
{
    ScreenKnown known;
    known.controls = {{"Open", std::string(scene::kDoorButton), true}};
    known.fieldsShown = {false, true};
    return known;
}

// The hall's controls stay in place under the dialog, so the same number could mean either: 2 must
// pick "No" here and not reach the control that has gone. The first line told is the heading, and
// the choices follow it.
ScreenKnown dialog()
{
    ScreenKnown known = hall();
    known.servicesHoldInput = true;
    known.servicesTold = {"A dialog: Leave the game?", "1. Yes", "2. No"};
    return known;
}

// For a tap or a choice, `index` is the number as the player typed it, counted from 1. It is 0
// wherever nothing is tapped, chosen or typed into.
TEST(TextAnswers, EachCommandIsDecidedFromWhatThePlayerWasTold)
{
    struct Row {
        const char* line;
        ScreenKnown known;
        Move::Kind kind;
        std::size_t index;
        Lines said;
    };
    // The long number is past what 64 bits hold, so it must be repeated as typed and neither wrap
    // round to a real control nor fail. An empty line does nothing and says nothing, and a control
    // character in a wrong command is printed as an escape.
    const std::vector<Row> rows = {
        {"1", hall(), Move::Kind::Tap, 1, {"You tap To Cellar 7."}},
        {"2", hall(), Move::Kind::Nothing, 0, {"That is no longer on the screen."}},
        {"3", hall(), Move::Kind::Nothing, 0, {"There is no 3 on this screen."}},
        {"0", hall(), Move::Kind::Nothing, 0, {"There is no 0 on this screen."}},
        {"99999999999999999999999",
         hall(),
         Move::Kind::Nothing,
         0,
         {"There is no 99999999999999999999999 on this screen."}},
        {"2", dialog(), Move::Kind::Choose, 2, {"You pick No."}},
        {"3", dialog(), Move::Kind::Nothing, 0, {"Pick one of the dialog's numbers, or back."}},
        {"type 316907", dialog(), Move::Kind::Nothing, 0, {"Pick one of the dialog's numbers, or back."}},
        {"type 316907", hall(), Move::Kind::Nothing, 0, {"There is no text field on this screen."}},
        {"type  31 6", door(), Move::Kind::Type, 1, {}},
        {"back", dialog(), Move::Kind::Key, 0, {}},
        {"look", hall(), Move::Kind::Look, 0, {}},
        {"", hall(), Move::Kind::Nothing, 0, {}},
        {"fly \x01",
         hall(),
         Move::Kind::Nothing,
         0,
         {"\"fly \\x01\" is no command here. Type a number, back, menu, search, type TEXT, look, notes or help."}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        const Move move = textfront::decide(textfront::parse(row.line), row.known);
        EXPECT_EQ(move.kind, row.kind);
        EXPECT_EQ(move.index, row.index);
        EXPECT_EQ(move.said, row.said);
    }
    // Only the one space that ends the command word is taken off: of the two typed, the second
    // belongs to the text.
    EXPECT_EQ(textfront::decide(textfront::parse("type  31 6"), door()).text, " 31 6") << "typed as it stands";
    // For a tap, `text` carries the control's name and not its caption, "Open".
    EXPECT_EQ(textfront::decide(textfront::parse("1"), door()).text, scene::kDoorButton) << "the control tapped";
    EXPECT_EQ(textfront::decide(textfront::parse("help"), hall()).said.size(), 1u);
}

TEST(TextAnswers, WhatIsToldOnceTheGameHasAnswered)
{
    const Move open = textfront::decide(textfront::parse("1"), door());
    // The second value says whether the scene holds after the input. Still holding on the door's
    // frame means the code was wrong; with false, as below, nothing is said.
    const Answer atTheDoor{game::InputOutcome::Game, true, scene::kDoorFrame};
    EXPECT_EQ(textfront::answerLines(open, atTheDoor), Lines{"The door stays shut: that is not the code."});
    EXPECT_EQ(textfront::answerLines(open, {game::InputOutcome::Game, false, scene::kDoorFrame}), Lines{})
        << "the door plays into the next screen: the code was right";
    EXPECT_EQ(textfront::answerLines(textfront::decide(textfront::parse("1"), hall()), atTheDoor), Lines{})
        << "another control than the door's button";

    // `back` is sent without knowing whether the dialog will take it, so the hint to pick a number
    // can come only from the answer: told when the key was ignored, left out when the services
    // took it.
    const Move back = textfront::decide(textfront::parse("back"), dialog());
    EXPECT_EQ(textfront::answerLines(back, {game::InputOutcome::Ignored, true, 98}),
              Lines{"Pick one of the dialog's numbers, or back."});
    EXPECT_EQ(textfront::answerLines(back, {game::InputOutcome::Services, true, 98}), Lines{});

    // One character over the limit of 4096 brings the notice, and exactly 4096 does not. The
    // answer is the one that means a wrong code after a tap on the button, but typing alone must
    // not be told so.
    const Move longText = textfront::decide(textfront::parse("type " + std::string(4097, '7')), door());
    EXPECT_EQ(textfront::answerLines(longText, atTheDoor),
              Lines{"Only the first 4096 characters were typed: a field holds no more."});
    EXPECT_EQ(textfront::answerLines(textfront::decide(textfront::parse("type " + std::string(4096, '7')), door()),
                                     atTheDoor),
              Lines{});
}

// A line that is neither applied nor dropped is kept until the screen holds. While the scene
// plays, a piped tap is kept, but one typed at a terminal is dropped, as it was meant for a screen
// that is going away. `look` and `back` at a terminal apply at once.
TEST(TextAnswers, WhenACommandIsAppliedKeptOrDropped)
{
    struct Row {
        const char* line;
        bool interactive, held, applies, dropped;
    };
    const std::vector<Row> rows = {
        {"1", false, true, true, false},      {"1", false, false, false, false},   {"1", true, false, false, true},
        {"type 3", true, false, false, true}, {"back", true, false, true, false},  {"back", false, false, false, false},
        {"look", true, false, true, false},   {"help", false, false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.line) + (row.interactive ? " at a terminal" : " piped") +
                     (row.held ? " on a held screen" : " while the scene plays"));
        const Command command = textfront::parse(row.line);
        EXPECT_EQ(textfront::canApply(command, row.interactive, row.held), row.applies);
        EXPECT_EQ(textfront::dropsWhilePlaying(command, row.interactive, row.held), row.dropped);
    }
    EXPECT_EQ(textfront::droppedLine(textfront::parse("1")),
              "Not now: the scene is still moving, so \"1\" is dropped.");
}

// The frame and the entries stay equal in both snapshots, so asking again must repeat the screen
// even though nothing has changed, with an empty line before it. Then only `held` changes, which
// is enough to hold the screen back.
TEST(TextAnswers, LookTellsTheWholeScreenAgainOnlyWhileItHolds)
{
    textfront::ScreenSnapshot told;
    told.held = true;
    told.frame = 98;
    told.entries = 3;
    told.screen = {"== Hall ==", "1. Back"};
    textfront::ScreenSnapshot now = told;
    EXPECT_EQ(textfront::lookAgain(told, now).lines, (Lines{"", "== Hall ==", "1. Back"}));
    now.held = false;
    EXPECT_EQ(textfront::lookAgain(told, now).lines,
              Lines{"The scene is still moving; the screen is told once it holds."});
}

}  // namespace
