// Writes a session of play, in the window or the terminal, as a script for the headless driver:
// the game time between events as `wait MS`, then what the player did (`press`, `release`,
// `key`, and a field's edits as `insert`, `delete` or `type`), so that `escape --script FILE` crosses the same ticks and timers and writes the
// same trace. Each line is written out at once, so that a session that dies still leaves what it
// did.
//
// Times are the stage's, in whole milliseconds (the front ends' clocks move the stage only so).
#pragma once

#include "engine/keys.h"
#include "engine/timers.h"
#include "game/script_grammar.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace game {

class SessionRecorder {
public:
    explicit SessionRecorder(std::ostream& out);

    void press(engine::Micros at, const std::string& control);
    // `over`: the control the pointer came up on, if any.
    void release(engine::Micros at, const std::optional<std::string>& over);
    void key(engine::Micros at, engine::Key key);
    // An edit of the field, from its text before to its text after: written as what changed,
    // the characters taken off its end (`delete`) and those put on it (`insert`), so that a
    // long field typed a key at a time costs a line a key; a text that keeps nothing of the one
    // before is written whole (`type`).
    void text(engine::Micros at, const std::string& field, std::string_view before, std::string_view after);
    // The session ends: the time from the last event up to `at`.
    void end(engine::Micros at);

private:
    void line(engine::Micros at, const ScriptCommandLine& command);
    void passTo(engine::Micros at);

    std::ostream& out_;
    engine::Micros written_{0};  // the game time the script has reached
    bool begun_ = false;         // the heading is written
};

}  // namespace game
