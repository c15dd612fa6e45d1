/*
 * Works out what a typed command does and what the player reads about it, without touching the
 * game. decide() turns a command and the known screen into a Move, whose said lines come before it
 * is carried out; answerLines() then reads the same Move beside the game's answer. A tap or typing
 * refused here becomes a Move of kind Nothing with a line to say, so it takes the same path as a
 * real one.
 */
#include "frontends/text/text_answers.h"

#include "common/printable.h"
#include "engine/display_object.h"
#include "scene/story_frames.h"

#include <algorithm>
#include <charconv>

namespace textfront {

namespace {

constexpr std::string_view kHelp =
    "A number taps that control (or picks that choice of a dialog). back, menu and search are the\n"
    "phone's keys. type TEXT puts TEXT into the screen's text field. look tells the screen again.\n"
    "notes tells what you have learnt: the places seen, the ways not yet taken, the code once\n"
    "found. End the input to stop.";
constexpr std::string_view kStillMoving = "The scene is still moving; the screen is told once it holds.";
constexpr std::string_view kWrongCode = "The door stays shut: that is not the code.";
constexpr std::string_view kPickAChoice = "Pick one of the dialog's numbers, or back.";

// The kind stays Nothing, so returning this as it is only speaks; tap() sets the kind afterwards
// for a real move.
Move saying(std::string line)
{
    Move move;
    move.said.push_back(std::move(line));
    return move;
}

Move tap(const std::string& digits, const ScreenKnown& known)
{
    std::size_t number = 0;  // 0, no control's, when there are too many digits
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (known.servicesHoldInput) {
        // A choice is found by the number that starts its line. Building the prefix from the
        // parsed number lets 02 match "2. ", and the dot keeps 1 from matching "12. ".
        const std::string prefix = std::to_string(number) + ". ";
        const auto choice = std::find_if(known.servicesTold.begin(), known.servicesTold.end(),
                                         [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
        if (choice == known.servicesTold.end())
            return saying(std::string(kPickAChoice));
        Move move = saying("You pick " + choice->substr(prefix.size()) + ".");
        move.kind = Move::Kind::Choose;
        move.index = number;
        return move;
    }
    if (number < 1 || number > known.controls.size())
        return saying("There is no " + common::printable(digits) + " on this screen.");
    const ScreenKnown::Control& chosen = known.controls[number - 1];
    // A control that has gone keeps its place in the list, so the numbers the player last read
    // still mean the same controls.
    if (!chosen.shown)
        return saying("That is no longer on the screen.");
    Move move = saying("You tap " + chosen.caption + ".");
    move.kind = Move::Kind::Tap;
    move.index = number;
    // answerLines() compares this name with the door button's; the caption is only for the player.
    move.text = chosen.name;
    return move;
}

Move type(const std::string& text, const ScreenKnown& known)
{
    if (known.servicesHoldInput)
        return saying(std::string(kPickAChoice));
    // The first field still shown gets the text, and its index counts the hidden ones before it:
    // {false, true} gives 1.
    const auto shown = std::find(known.fieldsShown.begin(), known.fieldsShown.end(), true);
    if (shown == known.fieldsShown.end())
        return saying("There is no text field on this screen.");
    Move move;
    move.kind = Move::Kind::Type;
    move.index = static_cast<std::size_t>(shown - known.fieldsShown.begin());
    move.text = text;
    return move;
}

}  // namespace

std::string droppedLine(const Command& dropped)
{
    return "Not now: the scene is still moving, so \"" + common::printable(dropped.text) + "\" is dropped.";
}

std::string passedOverLine(std::size_t mostLineBytes)
{
    // Shifting by 20 divides by 1,048,576 and rounds down: 4,194,304 bytes read as 4.
    return "A line of more than " + std::to_string(mostLineBytes >> 20) + " MiB is passed over.";
}

std::string logLine(std::string_view line) { return "(log) " + std::string(line); }

Move decide(const Command& command, const ScreenKnown& known)
{
    Move move;
    switch (command.kind) {
    case Command::Kind::Nothing:
        break;
    case Command::Kind::Tap:
        return tap(command.text, known);
    case Command::Kind::Key:
        // Not checked against a dialog here, unlike a tap or typing: the move is made anyway, and
        // answerLines() speaks up if the outcome is Ignored.
        move.kind = Move::Kind::Key;
        move.key = command.key;
        break;
    case Command::Kind::Type:
        return type(command.text, known);
    case Command::Kind::Look:
        move.kind = Move::Kind::Look;
        break;
    case Command::Kind::Notes:
        move.kind = Move::Kind::Notes;
        break;
    case Command::Kind::Help:
        return saying(std::string(kHelp));
    case Command::Kind::Unknown:
        return saying("\"" + common::printable(command.text) +
                      "\" is no command here. Type a number, back, menu, search, type TEXT, look, notes or help.");
    }
    return move;
}

std::vector<std::string> answerLines(const Move& move, const Answer& answer)
{
    switch (move.kind) {
    case Move::Kind::Tap:
        // The door's button, and the door still there: the code was refused.
        if (move.text == scene::kDoorButton && answer.held && answer.frame == scene::kDoorFrame)
            return {std::string(kWrongCode)};
        break;
    case Move::Kind::Key:
        if (answer.outcome == game::InputOutcome::Ignored)
            return {std::string(kPickAChoice)};
        break;
    case Move::Kind::Type:
        if (!engine::TextField::fits(move.text))
            return {"Only the first " + std::to_string(engine::TextField::kMostCharacters) +
                    " characters were typed: a field holds no more."};
        break;
    case Move::Kind::Nothing:
    case Move::Kind::Choose:
    case Move::Kind::Look:
    case Move::Kind::Notes:
        break;
    }
    return {};
}

Telling lookAgain(const ScreenSnapshot& told, const ScreenSnapshot& now)
{
    // Handing told back unchanged keeps the next tell() comparing with what was really printed.
    if (!now.held)
        return {{std::string(kStillMoving)}, told};
    // Against an empty snapshot no line counts as told, so the whole screen is printed, and now
    // becomes the new told state.
    return tell(ScreenSnapshot{}, now);
}

}  // namespace textfront
