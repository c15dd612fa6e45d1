/*
 * Turns player inputs into steps on the stage's clock. An input runs as a callable inside apply(),
 * which advances the stage, runs it and then delivers the reports. Where the services component
 * can take an input it is asked first; what is left goes to the game through pressGame,
 * releaseGame, keyDown or edit, which also write to the recorder if there is one. gamePressed_
 * carries state from a press to the pointerUp that follows it.
 */
#include "game/play_session.h"

#include "game/scenery.h"
#include "platform/utf8.h"

namespace game {

PlaySession::PlaySession(const GameOptions& options, SessionRecorder* recorder)
    : services_(options.desktop), game_(options), recorder_(recorder)
{
}

std::optional<platform::Micros> PlaySession::nextChange() const
{
    const platform::Stage& stage = game_.stage();
    std::optional<platform::Micros> next;
    // Keeps the earliest time offered and skips empty ones: offered 500, none and 300, next ends
    // at 300.
    const auto consider = [&next](std::optional<platform::Micros> t) {
        if (t && (!next || *t < *next))
            next = t;
    };
    consider(stage.nextTimerDue());
    // A tick counts only while something plays; otherwise a still screen would report a change at
    // each tick.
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

bool PlaySession::servicesHoldInput() const { return services_ && services_->takesAllInput(); }

bool PlaySession::wantsToLeave() const { return services_ && services_->wantsToLeave(); }

// The input is a callable so that it runs after the advance: the control under the point, the
// focused field and an open dialog are looked up as they stand at `at`, after any timers due by
// then.
template <typename Input>
InputOutcome PlaySession::apply(platform::Micros at, Input&& input)
{
    stage().advanceTo(at);
    const InputOutcome outcome = input();
    stage().deliverReports();
    return outcome;
}

void PlaySession::pressGame(platform::DisplayObject& control, platform::Micros at)
{
    gamePressed_ = true;
    // Recorded before the stage acts, so the press's line comes ahead of whatever its handlers set
    // off.
    if (recorder_)
        recorder_->press(at, control.name());
    stage().press(control);
}

void PlaySession::releaseGame(platform::DisplayObject* over, platform::Micros at)
{
    gamePressed_ = false;
    // A lift over no control is recorded too, with nullopt for the name, and the stage still gets
    // it so that the press ends there.
    if (recorder_)
        recorder_->release(at, over ? std::optional<std::string>(over->name()) : std::nullopt);
    stage().release(over);
}

platform::TextField* PlaySession::pointerDown(double canvasX, double canvasY, platform::Micros at)
{
    platform::TextField* landedOn = nullptr;
    apply(at, [&] {
        // Cleared first, so that a press taken by the services component or landing on nothing
        // leaves the next pointerUp without effect, even if an earlier press was never lifted.
        gamePressed_ = false;
        if (services_ && services_->tap(canvasX, canvasY, at))
            return InputOutcome::Services;
        // This shared pointer keeps the control alive while its own press handlers run, and for
        // the comparison with the focused field below.
        const auto target = touchedAt(canvasX, canvasY);
        if (!target) {
            stage().clearFocus();  // a press beside every control leaves the field too
            return InputOutcome::Ignored;
        }
        pressGame(*target, at);
        auto* field = stage().focusedField();
        // The focus may be on another field after the press, so a field is answered only if it is
        // the very control that was hit.
        landedOn = field == target.get() ? field : nullptr;
        return InputOutcome::Game;
    });
    return landedOn;
}

void PlaySession::pointerUp(double canvasX, double canvasY, platform::Micros at)
{
    // Tested outside apply: a lift that belongs to no game press does not even advance the clock.
    if (!gamePressed_)
        return;
    apply(at, [&] {
        releaseGame(touchedAt(canvasX, canvasY).get(), at);
        return InputOutcome::Game;
    });
}

std::shared_ptr<platform::DisplayObject> PlaySession::touchedAt(double canvasX, double canvasY) const
{
    auto target = game_.stage().hitTest(canvasX, canvasY);
    return target && isScenery(*target) ? nullptr : target;
}

InputOutcome PlaySession::press(platform::DisplayObject& control, platform::Micros at)
{
    return apply(at, [&] {
        if (servicesHoldInput())
            return InputOutcome::Ignored;
        pressGame(control, at);
        return InputOutcome::Game;
    });
}

InputOutcome PlaySession::release(platform::DisplayObject* over, platform::Micros at)
{
    // Not held back by a dialog that came up meanwhile: the press it ends reached the game.
    return apply(at, [&] {
        releaseGame(over, at);
        return InputOutcome::Game;
    });
}

InputOutcome PlaySession::tap(const std::shared_ptr<platform::DisplayObject>& control, platform::Micros at)
{
    return apply(at, [&] {
        if (servicesHoldInput())
            return InputOutcome::Ignored;
        pressGame(*control, at);
        // The press's handlers may have taken the control off the stage, so it is asked again
        // here; a null target still ends the press.
        releaseGame(control->isAttached() ? control.get() : nullptr, at);
        return InputOutcome::Game;
    });
}

// The outcome serves as the answer: true only if the services component took the choice. The clock
// advances and reports are delivered either way.
bool PlaySession::choose(int number, platform::Micros at)
{
    return apply(at, [&] {
               return services_ && services_->choose(number) ? InputOutcome::Services : InputOutcome::Ignored;
           }) == InputOutcome::Services;
}

bool PlaySession::moveServicesFocus(bool forward, platform::Micros at)
{
    return apply(at, [&] {
               return services_ && services_->moveFocus(forward ? +1 : -1) ? InputOutcome::Services
                                                                           : InputOutcome::Ignored;
           }) == InputOutcome::Services;
}

bool PlaySession::pickServicesFocus(platform::Micros at)
{
    return apply(at, [&] {
               return services_ && services_->pickFocused() ? InputOutcome::Services : InputOutcome::Ignored;
           }) == InputOutcome::Services;
}

std::optional<platform::Rect> PlaySession::servicesFocusRing() const
{
    return services_ ? services_->focusRing() : std::nullopt;
}

InputOutcome PlaySession::key(platform::Key key, platform::Micros at)
{
    return apply(at, [&] {
        // Back closes the advert or dialog on top, and then is not the game's; while one is up
        // it has every key.
        if (services_ && key == platform::Key::Back && services_->back(at))
            return InputOutcome::Services;
        // Reached by Back as well, when back() did not use it: the key is then dropped while input
        // is held, and goes to the game otherwise.
        if (servicesHoldInput())
            return InputOutcome::Ignored;
        if (recorder_)
            recorder_->key(at, key);
        game_.keyDown(key);
        return InputOutcome::Game;
    });
}

// Must run inside apply, which has already advanced the stage. A null field, meaning no focus, is
// Ignored.
template <typename Edit>
InputOutcome PlaySession::edit(platform::TextField* field, platform::Micros at, Edit&& change)
{
    if (!field || servicesHoldInput())
        return InputOutcome::Ignored;
    // The text is copied because the change works on the field in place. An edit that leaves it
    // equal, such as setting the same text again, records nothing but still counts as Game.
    const std::string before = field->text();
    change(*field);
    if (recorder_ && field->text() != before)
        recorder_->text(at, field->name(), field->text());
    return InputOutcome::Game;
}

InputOutcome PlaySession::insertText(std::string_view text, platform::Micros at)
{
    // The field that has the focus once the stage has reached the input's time.
    return apply(at, [&] {
        return edit(stage().focusedField(), at, [text](platform::TextField& field) {
            field.insertText(platform::utf8::withInvalidReplaced(text));
        });
    });
}

InputOutcome PlaySession::deleteBackward(platform::Micros at)
{
    return apply(at, [&] {
        return edit(stage().focusedField(), at, [](platform::TextField& field) { field.deleteBackward(); });
    });
}

InputOutcome PlaySession::setText(platform::TextField& field, const std::string& text, platform::Micros at)
{
    return apply(at, [&] {
        // The field is given by the caller, so it need not have the focus, unlike in insertText
        // and deleteBackward.
        return edit(&field, at,
                    [&text](platform::TextField& f) { f.setText(platform::utf8::withInvalidReplaced(text)); });
    });
}

void PlaySession::end(platform::Micros at)
{
    // Advanced directly and not through apply, as there is no input to run; the stage reaches `at`
    // before the recorder is told of the end.
    stage().advanceTo(at);
    if (recorder_)
        recorder_->end(at);
}

}  // namespace game
