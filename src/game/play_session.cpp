/*
 * Brings a front end's inputs to the game at their given times, lets the services component take
 * them first, and records those that reach the game. Inputs run through apply, which moves the
 * stage to the input's time before anything is decided, so that each decision sees the screen of
 * that moment. Presses and releases all pass through pressGame and releaseGame, which keep
 * gamePressed_, the recorder and the stage in step. Without a desktop component the services'
 * questions answer empty or false.
 */
#include "game/play_session.h"

#include "common/utf8.h"
#include "game/scenery.h"

namespace game {

PlaySession::PlaySession(const GameOptions& options, SessionRecorder* recorder)
    : services_(options.desktop), game_(options), recorder_(recorder)
{
}

// Takes the earliest of the times on offer: a timer at 900 and a tick at 400 give 400. Unset means
// that nothing is pending.
std::optional<engine::Micros> PlaySession::nextChange() const
{
    const engine::Stage& stage = game_.stage();
    std::optional<engine::Micros> next;
    const auto consider = [&next](std::optional<engine::Micros> t) {
        if (t && (!next || *t < *next))
            next = t;
    };
    consider(stage.nextTimerDue());
    // The tick counts only while something plays, or a still screen would ask to be woken for
    // every tick.
    if (stage.anyPlaying())
        consider(stage.nextTickTime());
    if (services_)
        consider(services_->nextChange(stage.now()));
    return next;
}

std::vector<components::OverlayItem> PlaySession::overlays()
{
    return services_ ? services_->overlays(stage().now()) : std::vector<components::OverlayItem>{};
}

std::vector<std::string> PlaySession::servicesLines() const
{
    return services_ ? services_->describe() : std::vector<std::string>{};
}

std::vector<std::string> PlaySession::servicesChoices() const
{
    return services_ ? services_->choices() : std::vector<std::string>{};
}

bool PlaySession::servicesHoldInput() const { return services_ && services_->takesAllInput(); }

bool PlaySession::wantsToLeave() const { return services_ && services_->wantsToLeave(); }

// The order matters: the stage reaches the input's time, the input acts, and only then are the
// stage's reports delivered. The outcome is settled before that delivery.
template <typename Input>
InputOutcome PlaySession::apply(engine::Micros at, Input&& input)
{
    stage().advanceTo(at);
    const InputOutcome outcome = input();
    stage().deliverReports();
    return outcome;
}

void PlaySession::pressGame(engine::DisplayObject& control, engine::Micros at)
{
    // Noted and recorded before the stage acts, so that the press stands in the record ahead of
    // whatever it causes.
    gamePressed_ = true;
    if (recorder_)
        recorder_->press(at, control.name());
    stage().press(control);
}

void PlaySession::releaseGame(engine::DisplayObject* over, engine::Micros at)
{
    gamePressed_ = false;
    // A release over no control is recorded as an unset name, not as an empty one.
    if (recorder_)
        recorder_->release(at, over ? std::optional<std::string>(over->name()) : std::nullopt);
    stage().release(over);
}

// Returns the text field only when the press landed on it and it now has the focus; null when the
// services took the press, or it met nothing or another control.
engine::TextField* PlaySession::pointerDown(double canvasX, double canvasY, engine::Micros at)
{
    engine::TextField* landedOn = nullptr;
    apply(at, [&] {
        // Cleared before anything else, so that a press which the services take, or which meets no
        // control, leaves pointerUp nothing to release.
        gamePressed_ = false;
        if (services_ && services_->tap(canvasX, canvasY, at))
            return InputOutcome::Services;
        const auto target = touchedAt(canvasX, canvasY);
        if (!target) {
            stage().clearFocus();  // a press beside every control leaves the field too
            return InputOutcome::Ignored;
        }
        pressGame(*target, at);
        auto* field = stage().focusedField();
        // Pressing another control may leave a field focused, so having a focused field is not
        // enough: it must be the one touched.
        landedOn = field == target.get() ? field : nullptr;
        return InputOutcome::Game;
    });
    return landedOn;
}

void PlaySession::pointerUp(double canvasX, double canvasY, engine::Micros at)
{
    // The end of a press that never reached the game is dropped whole; the stage is not even
    // advanced.
    if (!gamePressed_)
        return;
    apply(at, [&] {
        releaseGame(touchedAt(canvasX, canvasY).get(), at);
        return InputOutcome::Game;
    });
}

std::shared_ptr<engine::DisplayObject> PlaySession::touchedAt(double canvasX, double canvasY) const
{
    auto target = game_.stage().hitTest(canvasX, canvasY);
    // Scenery counts as no control: a press on it clears the focus, and a release on it is a
    // release over nothing.
    return target && isScenery(*target) ? nullptr : target;
}

InputOutcome PlaySession::press(engine::DisplayObject& control, engine::Micros at)
{
    return apply(at, [&] {
        // Asked inside apply, once the stage has advanced, because a dialog may have come up by
        // then.
        if (servicesHoldInput())
            return InputOutcome::Ignored;
        pressGame(control, at);
        return InputOutcome::Game;
    });
}

InputOutcome PlaySession::release(engine::DisplayObject* over, engine::Micros at)
{
    // Not held back by a dialog that came up meanwhile: the press it ends reached the game.
    return apply(at, [&] {
        releaseGame(over, at);
        return InputOutcome::Game;
    });
}

InputOutcome PlaySession::tap(const std::shared_ptr<engine::DisplayObject>& control, engine::Micros at)
{
    return apply(at, [&] {
        if (servicesHoldInput())
            return InputOutcome::Ignored;
        pressGame(*control, at);
        // The press itself may have taken the control off the screen; the release is then over
        // nothing. The caller's shared pointer keeps the object valid for this test.
        releaseGame(control->isAttached() ? control.get() : nullptr, at);
        return InputOutcome::Game;
    });
}

bool PlaySession::choose(int number, engine::Micros at)
{
    // True only if the services took the number; false too when there is no component.
    return apply(at, [&] {
               return services_ && services_->choose(number) ? InputOutcome::Services : InputOutcome::Ignored;
           }) == InputOutcome::Services;
}

bool PlaySession::moveServicesFocus(bool forward, engine::Micros at)
{
    return apply(at, [&] {
               return services_ && services_->moveFocus(forward ? +1 : -1) ? InputOutcome::Services
                                                                           : InputOutcome::Ignored;
           }) == InputOutcome::Services;
}

bool PlaySession::pickServicesFocus(engine::Micros at)
{
    return apply(at, [&] {
               return services_ && services_->pickFocused() ? InputOutcome::Services : InputOutcome::Ignored;
           }) == InputOutcome::Services;
}

std::optional<artwork::Rect> PlaySession::servicesFocusRing() const
{
    return services_ ? services_->focusRing() : std::nullopt;
}

InputOutcome PlaySession::key(engine::Key key, engine::Micros at)
{
    return apply(at, [&] {
        // Back closes the advert or dialog on top, and then is not the game's; while one is up
        // it has every key.
        if (services_ && key == engine::Key::Back && services_->back(at))
            return InputOutcome::Services;
        // A Back that the services did not use gets this far, and is still dropped while they hold
        // the input.
        if (servicesHoldInput())
            return InputOutcome::Ignored;
        if (recorder_)
            recorder_->key(at, key);
        // The answer is not used: the outcome is Game whether or not the default handling was
        // stopped.
        game_.keyDown(key);
        return InputOutcome::Game;
    });
}

// Must run inside apply, as its callers do, since it does not advance the stage. The text is
// compared before and after, so an edit that changes nothing, such as deleting in an empty field,
// is not recorded but still answers Game.
template <typename Edit>
InputOutcome PlaySession::edit(engine::TextField* field, engine::Micros at, Edit&& change)
{
    if (!field || servicesHoldInput())
        return InputOutcome::Ignored;
    const std::string before = field->text();
    change(*field);
    if (recorder_ && field->text() != before)
        recorder_->text(at, field->name(), before, field->text());
    return InputOutcome::Game;
}

InputOutcome PlaySession::insertText(std::string_view text, engine::Micros at)
{
    // The field that has the focus once the stage has reached the input's time.
    return apply(at, [&] {
        // Invalid UTF-8 is replaced before the field sees it, so the recorder, which reads the
        // text back from the field, gets the replaced form.
        return edit(stage().focusedField(), at,
                    [text](engine::TextField& field) { field.insertText(common::utf8::withInvalidReplaced(text)); });
    });
}

InputOutcome PlaySession::deleteBackward(engine::Micros at)
{
    return apply(
        at, [&] { return edit(stage().focusedField(), at, [](engine::TextField& field) { field.deleteBackward(); }); });
}

InputOutcome PlaySession::setText(engine::TextField& field, const std::string& text, engine::Micros at)
{
    return apply(at, [&] {
        // Edits the field it is given, focused or not, unlike the two edits above.
        return edit(&field, at, [&text](engine::TextField& f) { f.setText(common::utf8::withInvalidReplaced(text)); });
    });
}

void PlaySession::end(engine::Micros at)
{
    // The stage reaches the final time first, so that what falls due by then still comes before
    // the recorder's end.
    stage().advanceTo(at);
    if (recorder_)
        recorder_->end(at);
}

}  // namespace game
