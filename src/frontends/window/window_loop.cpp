#include "frontends/window/window_loop.h"

#include "frontends/window/key_map.h"
#include "render/sound_switch.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace sdlfront {

namespace {

bool isFullscreen(SDL_Window* window)
{
    return (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

}  // namespace

WindowLoop::WindowLoop(SDL_Window* window, SDL_Renderer* target, Renderer& renderer, game::PlaySession& session,
                       const LoopOptions& options)
    : window_(window), target_(target), renderer_(renderer), session_(session), options_(options),
      clock_(SDL_GetTicks64())
{
    // Only presses and lifts matter to the game: a pointer moving over the window does not
    // wake the loop.
    SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
    SDL_EventState(SDL_FINGERMOTION, SDL_IGNORE);
}

void WindowLoop::run()
{
    while (turn())
        sleep();
    finish();
}

bool WindowLoop::turn()
{
    SDL_Event event;
    while (running_ && SDL_PollEvent(&event))
        handle(event);
    if (!running_)
        return false;
    if (!clock_.paused()) {
        session_.advanceTo(clock_.gameTimeAt(SDL_GetTicks64()));
        draw();
    }
    closeTextInputIfFieldGone();
    return !session_.wantsToLeave() && !(options_.exitAfterFirstFrame && framePresented_);
}

void WindowLoop::finish() { session_.end(clock_.gameTimeAt(SDL_GetTicks64())); }

void WindowLoop::sleep()
{
    SDL_Event event;
    auto next = clock_.paused() ? std::nullopt : session_.nextChange();
    if (options_.feedback && !clock_.paused()) {
        if (const auto moving = options_.feedback->nextChange(session_.stage().now());
            moving && (!next || *moving < *next))
            next = moving;
    }
    if (!next) {
        if (SDL_WaitEvent(&event))
            handle(event);
        return;
    }
    const std::uint64_t now = SDL_GetTicks64();
    const std::uint64_t due = clock_.realMsWhen(*next);
    if (due <= now)
        return;
    const auto timeout = std::min<std::uint64_t>(due - now, std::numeric_limits<int>::max());
    if (SDL_WaitEventTimeout(&event, static_cast<int>(timeout)))
        handle(event);
}

platform::Micros WindowLoop::timeOf(Uint32 timestamp)
{
    // Event times are SDL's 32-bit milliseconds; the difference to now tells how long ago.
    const std::uint64_t now = SDL_GetTicks64();
    const std::uint32_t ago = static_cast<std::uint32_t>(now) - timestamp;
    return clock_.gameTimeAt(timestamp != 0 && ago <= now ? now - ago : now);
}

ViewSize WindowLoop::view() const
{
    ViewSize v{};
    SDL_GetWindowSize(window_, &v.windowWidth, &v.windowHeight);
    if (SDL_GetRendererOutputSize(target_, &v.outputWidth, &v.outputHeight) != 0) {
        v.outputWidth = v.windowWidth;
        v.outputHeight = v.windowHeight;
    }
    return v;
}

void WindowLoop::handle(const SDL_Event& event)
{
    if (auto pointer = pointer_.read(event, view())) {
        handlePointer(*pointer, timeOf(event.common.timestamp));
        return;
    }
    switch (event.type) {
    case SDL_QUIT:
        running_ = false;
        break;
    case SDL_KEYDOWN:
        handleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        if (textInput_.isOpen())
            session_.insertText(event.text.text, timeOf(event.common.timestamp));
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        goBackground();
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        comeForeground();
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        renderer_.forgetTextures();
        break;
    default:
        break;
    }
}

void WindowLoop::handleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        goBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
        comeForeground();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        renderer_.redrawNext();  // what the window showed is lost
        break;
    default:
        break;
    }
}

void WindowLoop::goBackground() { clock_.pause(SDL_GetTicks64()); }

void WindowLoop::comeForeground()
{
    clock_.resume(SDL_GetTicks64());
    renderer_.redrawNext();
}

void WindowLoop::handleKey(const SDL_KeyboardEvent& event)
{
    const bool typing = textInput_.isOpen();
    const KeyMeaning meaning =
        meaningOf(event.keysym.scancode, event.keysym.mod, typing, static_cast<bool>(options_.toggleMute));
    // A held key repeats only where that edits the text: a phone's key is one press.
    if (event.repeat && meaning.action != WindowAction::DeleteBackward)
        return;
    const platform::Micros at = timeOf(event.timestamp);
    if (meaning.game && !event.repeat)
        session_.key(*meaning.game, at);
    switch (meaning.action) {
    case WindowAction::ToggleFullscreen:
        SDL_SetWindowFullscreen(window_, isFullscreen(window_) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        break;
    case WindowAction::Paste:
        if (char* text = SDL_GetClipboardText()) {
            session_.insertText(text, at);
            SDL_free(text);
        }
        break;
    case WindowAction::DeleteBackward:
        session_.deleteBackward(at);
        break;
    case WindowAction::ToggleMute:
        options_.toggleMute();
        break;
    case WindowAction::None:
        break;
    }
}

void WindowLoop::handlePointer(const PointerEvent& pointer, platform::Micros at)
{
    const Renderer::Point canvas = renderer_.toCanvas(pointer.x, pointer.y);
    if (takenBySoundSwitch(pointer, canvas))
        return;
    if (!pointer.down) {
        session_.pointerUp(canvas.x, canvas.y, at);
        return;
    }
    if (const platform::TextField* field = session_.pointerDown(canvas.x, canvas.y, at))
        openTextInput(*field);
    else
        textInput_.close();
}

bool WindowLoop::takenBySoundSwitch(const PointerEvent& pointer, Renderer::Point canvas)
{
    if (!options_.toggleMute)
        return false;
    if (pointer.down) {
        soundSwitchPressed_ = onSoundSwitch(canvas.x, canvas.y);
        return soundSwitchPressed_;
    }
    // Released over the switch after a press on it: a tap, as on any button.
    if (!std::exchange(soundSwitchPressed_, false))
        return false;
    if (onSoundSwitch(canvas.x, canvas.y))
        options_.toggleMute();
    return true;
}

void WindowLoop::openTextInput(const platform::TextField& field)
{
    const platform::Rect rect = session_.stage().shownRect(field);
    const ViewSize v = view();
    const double toWindowX = v.outputWidth > 0 ? double(v.windowWidth) / v.outputWidth : 1;
    const double toWindowY = v.outputHeight > 0 ? double(v.windowHeight) / v.outputHeight : 1;
    const Renderer::Point topLeft = renderer_.toOutput(rect.x, rect.y);
    const Renderer::Point bottomRight = renderer_.toOutput(rect.x + rect.w, rect.y + rect.h);
    const int x = static_cast<int>(std::floor(topLeft.x * toWindowX));
    const int y = static_cast<int>(std::floor(topLeft.y * toWindowY));
    textInput_.open({x, y, static_cast<int>(std::ceil(bottomRight.x * toWindowX)) - x,
                     static_cast<int>(std::ceil(bottomRight.y * toWindowY)) - y});
}

void WindowLoop::closeTextInputIfFieldGone()
{
    if (textInput_.isOpen() && !session_.stage().focusedField())
        textInput_.close();
}

void WindowLoop::draw()
{
    if (options_.feedback) {
        options_.feedback->picture(session_.stage(), picture_);
    } else {
        session_.stage().displayList(picture_.shown);
        picture_.over.clear();
    }
    const std::vector<components::OverlayItem> services = session_.overlays();
    picture_.over.insert(picture_.over.end(), services.begin(), services.end());
    if (options_.toggleMute && options_.soundOn) {
        const auto soundSwitch = soundSwitchItems(options_.soundOn());
        picture_.over.insert(picture_.over.end(), soundSwitch.begin(), soundSwitch.end());
    }
    if (renderer_.drawIfChanged(picture_.shown, session_.stage().focusedField(), picture_.over)) {
        SDL_RenderPresent(target_);
        const bool first = !framePresented_;
        framePresented_ = true;
        if (first && options_.afterFirstFrame && !options_.exitAfterFirstFrame)
            options_.afterFirstFrame();
    }
}

}  // namespace sdlfront
