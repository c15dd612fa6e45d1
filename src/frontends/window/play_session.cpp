/*
 * Carries timed input to the stage, the services component and the recorder. Presses and keys are
 * offered to the services component first; what it declines is recorded and applied to the game.
 * gamePressed_ ties a release to the press before it, and edit() is the shared path of typing,
 * pasting and deleting.
 */
#include "frontends/window/play_session.h"

#include "frontends/next_change.h"

#include <algorithm>
#include <utility>

namespace sdlfront {

namespace {

game::GameOptions withServices(game::GameOptions options, std::shared_ptr<platform::NativeComponent> services)
{
    options.services = std::move(services);
    return options;
}

}  // namespace

// services_ is declared before game_, so it is already filled when withServices() copies it into
// the options; the argument has been moved from by then.
PlaySession::PlaySession(game::GameOptions options, std::shared_ptr<components::DesktopComponent> services,
                         game::SessionRecorder* recorder)
    : services_(std::move(services)), game_(withServices(std::move(options), services_)), recorder_(recorder)
{
}

std::optional<platform::Micros> PlaySession::nextChange() { return frontends::nextChange(stage(), services_.get()); }

std::vector<components::OverlayItem> PlaySession::overlays()
{
    return services_ ? services_->overlays(stage().now()) : std::vector<components::OverlayItem>{};
}

bool PlaySession::wantsToLeave() const { return services_ && services_->wantsToLeave(); }

platform::TextField* PlaySession::pointerDown(double canvasX, double canvasY, platform::Micros at)
{
    stage().advanceTo(at);
    // Cleared before the services component is asked, so that the release after a press it took
    // does not reach the game.
    gamePressed_ = false;
    if (services_ && services_->tap(canvasX, canvasY, at)) {
        stage().deliverReports();
        return nullptr;
    }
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
    // With the focus on a field and the press on another control, the answer is null.
    return field == target.get() ? field : nullptr;
}

void PlaySession::pointerUp(double canvasX, double canvasY, platform::Micros at)
{
    // The flag is used up here: a second release, or one after a press the game did not get, does
    // not even move the clock.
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
    // Back closes the advert or dialog on top, and then is not the game's; while one is up
    // it has every key.
    const bool taken = services_ && ((key == platform::Key::Back && services_->back(at)) || services_->takesAllInput());
    if (taken) {
        stage().deliverReports();
        return;
    }
    if (recorder_)
        recorder_->key(at, key);
    game_.keyDown(key);
    stage().deliverReports();
}

// Without a focused field, or while the services component takes all input, only the clock moves.
// The record gets the whole resulting text, and nothing when the edit left it as it was.
template <typename Edit>
void PlaySession::edit(platform::Micros at, Edit&& change)
{
    stage().advanceTo(at);
    platform::TextField* field = stage().focusedField();
    if (!field || (services_ && services_->takesAllInput()))
        return;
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
