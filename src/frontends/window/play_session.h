// The game as a player plays it in real time: pointer presses at canvas points, keys and typed
// text, each applied at its own time on the stage's clock, recorded when a recorder is given.
// The desktop services component, when there is one, gets taps and Back first and is drawn
// over the game; what it takes never reaches the game or the record. It knows nothing of SDL,
// so that what the window does with input can be checked without a display.
//
// The clock rule: before each input is applied, the stage is advanced to the input's time, so
// that what the input sets going counts from it. Times are whole milliseconds of game time.
#pragma once

#include "components/desktop_component.h"
#include "game/game.h"
#include "game/session_recorder.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sdlfront {

class PlaySession {
public:
    // `options.services` is set to `services` (which may be null). Throws what game::Game
    // throws for a bad artwork file.
    PlaySession(game::GameOptions options, std::shared_ptr<components::DesktopComponent> services,
                game::SessionRecorder* recorder);

    platform::Stage& stage() { return game_.stage(); }

    // Moves the game on to `at`: status reports, timers and ticks.
    void advanceTo(platform::Micros at) { stage().advanceTo(at); }
    // When what is shown next changes by itself (a tick while something plays, a timer, a
    // notice fading); none when it waits for the player.
    std::optional<platform::Micros> nextChange();
    // What the services component draws over the game now.
    std::vector<components::OverlayItem> overlays();
    // The player chose to leave the game (the quit dialog's Yes).
    bool wantsToLeave() const;

    // A finger or the mouse goes down or comes up at a canvas point. A press lands on the
    // innermost control under the point; it answers the text field it landed on, if any.
    platform::TextField* pointerDown(double canvasX, double canvasY, platform::Micros at);
    void pointerUp(double canvasX, double canvasY, platform::Micros at);

    void key(platform::Key key, platform::Micros at);
    // Typing and pasting into the field that has the focus, and Backspace there.
    void insertText(std::string_view text, platform::Micros at);
    void deleteBackward(platform::Micros at);

    // The session ends at `at`: the record gets the time up to then.
    void end(platform::Micros at);

private:
    template <typename Edit>
    void edit(platform::Micros at, Edit&& change);

    std::shared_ptr<components::DesktopComponent> services_;
    game::Game game_;
    game::SessionRecorder* recorder_;
    bool gamePressed_ = false;  // the pointer went down on a control of the game
};

}  // namespace sdlfront
