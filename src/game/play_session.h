// The game as a player plays it, for every front end: presses and releases (at canvas points or
// on controls), taps, keys and typed text, each applied at its own time on the stage's clock,
// recorded when a recorder is given. The desktop services component, when there is one, gets
// taps and Back first and is drawn over the game; what it takes never reaches the game or the
// record. Status reports are delivered once each input is done. It knows no window, terminal
// or script: a front end only turns its device's events into these calls.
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

namespace game {

// Where an input went.
enum class InputOutcome {
    Game,      // the game got it
    Services,  // the services component used it (a tap on its drawing, Back closing a dialog)
    Ignored,   // nobody: a dialog or advert holds every input, or there was nothing to take it
};

class PlaySession {
public:
    // `options.desktop`, when set, is the services component served first. Throws what Game
    // throws for a bad artwork file.
    explicit PlaySession(const GameOptions& options, SessionRecorder* recorder = nullptr);

    Game& game() { return game_; }
    engine::Stage& stage() { return game_.stage(); }
    const engine::Stage& stage() const { return game_.stage(); }
    engine::Timeline& scene() { return game_.scene(); }
    const engine::Timeline& scene() const { return game_.scene(); }

    // Moves the game on to `at`: status reports, timers and ticks.
    void advanceTo(engine::Micros at) { stage().advanceTo(at); }
    // When what is shown next changes by itself (a tick while something plays, a timer, a
    // notice fading); none when it waits for the player.
    std::optional<engine::Micros> nextChange() const;
    // What the services component draws over the game now.
    std::vector<components::OverlayItem> overlays();
    // What the services component shows now as plain lines (see DesktopComponent::describe).
    std::vector<std::string> servicesLines() const;
    // The choices of the advert or dialog on top (DesktopComponent::choices).
    std::vector<std::string> servicesChoices() const;
    // An advert or dialog of the services component is up and holds every input.
    bool servicesHoldInput() const;
    // The player chose to leave the game (the quit dialog's Yes).
    bool wantsToLeave() const;

    // A finger or the mouse goes down or comes up at a canvas point. A press lands on the
    // innermost control under the point; it answers the text field it landed on, if any. A
    // lift counts only after a press that reached the game.
    engine::TextField* pointerDown(double canvasX, double canvasY, engine::Micros at);
    void pointerUp(double canvasX, double canvasY, engine::Micros at);

    // The pointer goes down on a control, or comes up over one (null: over none), as a front
    // end that names its targets sends them.
    InputOutcome press(engine::DisplayObject& control, engine::Micros at);
    InputOutcome release(engine::DisplayObject* over, engine::Micros at);
    // Down and up on the control at once, as a finger that lifts where it went down: a click
    // only if the control is still shown after the press.
    InputOutcome tap(const std::shared_ptr<engine::DisplayObject>& control, engine::Micros at);
    // Picks the numbered choice of the advert or dialog on top; false when there is none such.
    bool choose(int number, engine::Micros at);
    // Keys over the choices of the advert or dialog on top (DesktopComponent::moveFocus): the
    // focus moved, or the focused choice picked as a tap on it would, by the services component
    // alone. False when none is up; the keys are then the game's.
    bool moveServicesFocus(bool forward, engine::Micros at);
    bool pickServicesFocus(engine::Micros at);
    // What the focus ring goes around on the advert or dialog on top, while keys stand on it.
    std::optional<artwork::Rect> servicesFocusRing() const;
    // A front end with a keyboard tells each key press before it acts on it: an advert or
    // dialog that opens while keys are in use shows its ring at once (DesktopComponent).
    void keyPressed()
    {
        if (services_)
            services_->keyPressed();
    }

    InputOutcome key(engine::Key key, engine::Micros at);
    // Typing and pasting into the field that has the focus, and Backspace there. A byte of the
    // text that is not UTF-8 (a terminal in another encoding) goes into the field as U+FFFD, so
    // that the field holds what its record line can say and a replay types the same.
    InputOutcome insertText(std::string_view text, engine::Micros at);
    InputOutcome deleteBackward(engine::Micros at);
    // The whole text of a field replaced, bytes that are not UTF-8 as above.
    InputOutcome setText(engine::TextField& field, const std::string& text, engine::Micros at);

    // The session ends at `at`: the record gets the time up to then.
    void end(engine::Micros at);

private:
    // What every input does first and last: the stage moved on to its time, and once it is
    // done, the status reports it caused handed over.
    template <typename Input>
    InputOutcome apply(engine::Micros at, Input&& input);
    // A change of the field's text, recorded as what it changed, if anything.
    template <typename Edit>
    InputOutcome edit(engine::TextField* field, engine::Micros at, Edit&& change);
    void pressGame(engine::DisplayObject& control, engine::Micros at);
    void releaseGame(engine::DisplayObject* over, engine::Micros at);
    // The control a finger at that canvas point lands on, or null: scenery takes no touch.
    std::shared_ptr<engine::DisplayObject> touchedAt(double canvasX, double canvasY) const;

    std::shared_ptr<components::DesktopComponent> services_;
    Game game_;
    SessionRecorder* recorder_;
    bool gamePressed_ = false;  // the pointer went down on a control of the game
};

}  // namespace game
