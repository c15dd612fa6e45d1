/*
 * Turns timed input into calls on the game's stage. Each input first moves the stage to its own
 * time, so that timers due by then run before it, and is then passed on and, when there is a
 * recorder, written down. A release counts only after a press that hit a control, which
 * gamePressed_ carries from one call to the other.
 */
#include "frontends/sdl/play_session.h"

#include <algorithm>
#include <utility>

namespace sdlfront {

PlaySession::PlaySession(const game::GameOptions& options, SessionRecorder* recorder)
    : game_(options), recorder_(recorder)
{
}

bool PlaySession::advanceTo(platform::Micros at)
{
    // Asked before the stage moves, because afterwards the timers that were due no longer show.
    const auto due = nextChange();
    stage().advanceTo(at);
    return due && *due <= at;
}

std::optional<platform::Micros> PlaySession::nextChange()
{
    std::optional<platform::Micros> next = stage().nextTimerDue();
    // While something plays, the next tick competes with the next timer: with a timer due at 500
    // and a tick at 480 the answer is 480. Empty means that nothing is scheduled.
    if (stage().anyPlaying())
        next = std::min(next.value_or(stage().nextTickTime()), stage().nextTickTime());
    return next;
}

platform::TextField* PlaySession::pointerDown(double canvasX, double canvasY, platform::Micros at)
{
    stage().advanceTo(at);
    const auto target = stage().hitTest(canvasX, canvasY);
    gamePressed_ = target != nullptr;
    if (!target) {
        stage().clearFocus();  // a press beside every control leaves the field too
        return nullptr;
    }
    if (recorder_)
        recorder_->press(at, target->name());
    stage().press(*target);
    stage().deliverReports();
    auto* field = stage().focusedField();
    // An already focused field is not reported when the press landed on another control.
    return field == target.get() ? field : nullptr;
}

void PlaySession::pointerUp(double canvasX, double canvasY, platform::Micros at)
{
    // Clears the flag as it reads it, so a second release without a new press does nothing.
    if (!std::exchange(gamePressed_, false))
        return;
    stage().advanceTo(at);
    const auto over = stage().hitTest(canvasX, canvasY);
    if (recorder_)
        recorder_->release(at, over ? std::optional<std::string>(over->name()) : std::nullopt);
    stage().release(over.get());
    stage().deliverReports();
}

void PlaySession::key(platform::Key key, platform::Micros at)
{
    stage().advanceTo(at);
    if (recorder_)
        recorder_->key(at, key);
    game_.keyDown(key);
    stage().deliverReports();
}

template <typename Edit>
void PlaySession::edit(platform::Micros at, Edit&& change)
{
    stage().advanceTo(at);
    platform::TextField* field = stage().focusedField();
    if (!field)
        return;
    // Comparing the text before and after keeps edits without effect, such as deleting in an empty
    // field, out of the recording.
    const std::string before = field->text();
    change(*field);
    if (recorder_ && field->text() != before)
        recorder_->text(at, field->name(), field->text());
}

void PlaySession::insertText(std::string_view text, platform::Micros at)
{
    edit(at, [text](platform::TextField& field) { field.insertText(text); });
}

void PlaySession::deleteBackward(platform::Micros at)
{
    edit(at, [](platform::TextField& field) { field.deleteBackward(); });
}

void PlaySession::end(platform::Micros at)
{
    stage().advanceTo(at);
    if (recorder_)
        recorder_->end(at);
}

}  // namespace sdlfront
