// What the terminal says besides the screens, each a pure function of what it knows: what it
// last told the player, the line typed, and what the game answered. A command is first decided
// (what it does to the game, and what is said before), then done by the loop, and then
// answered from the game's answer; the loop only feeds the game and prints these lines.
#pragma once

#include "engine/keys.h"
#include "frontends/text/screen_telling.h"
#include "frontends/text/text_commands.h"
#include "game/play_session.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace textfront {

inline constexpr std::string_view kGreeting =
    "Escape, in the terminal. Type the number of a control to tap it, or back, menu, search,\n"
    "type TEXT (into the text field), look, notes, help. End the input (Ctrl-D) to stop.";
inline constexpr std::string_view kGoodbye = "Goodbye.";

// A tap or typing dropped while the scene moves (see dropsWhilePlaying).
std::string droppedLine(const Command& dropped);
// A line longer than `mostLineBytes`, passed over.
std::string passedOverLine(std::size_t mostLineBytes);
// A line of the game's debug log.
std::string logLine(std::string_view line);

// What the terminal knows, as a command comes to be applied, of the screen it meets.
struct ScreenKnown {
    struct Control {
        std::string caption;
        std::string name;
        bool shown = false;  // still on the screen
    };
    bool servicesHoldInput = false;         // an advert or dialog holds every input
    std::vector<std::string> servicesTold;  // what was last told of the services component
    std::vector<Control> controls;          // as numbered on the screen told, from 1
    std::vector<bool> fieldsShown;          // each text field of that screen still on it
};

// What a command does to the game.
struct Move {
    enum class Kind { Nothing, Choose, Tap, Key, Type, Look, Notes } kind = Kind::Nothing;
    std::size_t index = 0;  // Choose: the choice's number; Tap: the control's; Type: the field's, from 0
    engine::Key key = engine::Key::Other;
    std::string text;               // Type: the text; Tap: the control's name
    std::vector<std::string> said;  // told before it is done
};

Move decide(const Command& command, const ScreenKnown& known);

// What the game answered to a move.
struct Answer {
    game::InputOutcome outcome = game::InputOutcome::Game;
    bool held = false;  // the main scene holds a screen afterwards
    int frame = 0;      // the main scene's frame afterwards
};

// What is told once the move is done.
std::vector<std::string> answerLines(const Move& move, const Answer& answer);

// `look`: the screen as if nothing had been told (the whole screen, and what the services
// component shows), or while the scene plays, that it is told once it holds.
Telling lookAgain(const ScreenSnapshot& told, const ScreenSnapshot& now);

}  // namespace textfront
