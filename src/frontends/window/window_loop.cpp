/*
 * Plays a session in a window by turns: each turn handles the waiting events, moves the game to
 * the present and draws what changed; sleep then waits for the next event or due time. Events pass
 * from handle to the pointer, key and tap methods, which apply them to the session at the game
 * time timeOf gives. While the window is hidden or without focus the clock is paused, and turns
 * neither advance nor draw. The window, renderer and session are borrowed and must outlive their
 * use here; the opened controllers are the loop's own.
 */
#include "frontends/window/window_loop.h"

#include "frontends/window/key_map.h"
#include "frontends/window/named_taps.h"
#include "frontends/window/real_window_size.h"
#include "game/scenery.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

namespace sdlfront {

namespace {

bool isFullscreen(SDL_Window* window)
{
    return (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

// How long after a switch to or from full screen the window's size is checked against the one
// the display server gives it: long enough for a window manager to have answered the switch.
constexpr std::chrono::milliseconds kSizeCheck{400};

RealTime realNow() { return RealTime{SDL_GetTicks64()}; }

}  // namespace

WindowLoop::WindowLoop(SDL_Window* window, SDL_Renderer* target, render::Renderer& renderer, game::PlaySession& session,
                       const LoopOptions& options)
    : window_(window), target_(target), renderer_(&renderer), session_(session), options_(options), clock_(realNow()),
      overlays_(options.overlays)
{
    // Only presses and lifts matter to the game: a pointer moving over the window does not
    // wake the loop.
    SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
    SDL_EventState(SDL_FINGERMOTION, SDL_IGNORE);
}

WindowLoop::~WindowLoop()
{
    for (SDL_GameController* pad : pads_)
        SDL_GameControllerClose(pad);
}

void WindowLoop::run()
{
    // A turn comes before the first sleep, so the first frame waits for no event. A quit that
    // sleep reads is noticed by the next turn.
    while (turn())
        sleep();
    finish();
}

// One pass without waiting, for callers that do their own pacing. False means stop: the window was
// closed, the player left, or the one frame asked for is out.
bool WindowLoop::turn()
{
    if (afterFirstFrameDue_) {
        // This runs one turn after the first frame was presented, so slow start-up work cannot
        // hold that frame back. The flag is cleared first, so the work is done once.
        afterFirstFrameDue_ = false;
        options_.afterFirstFrame();
    }
    SDL_Event event;
    // Events go before the advance below because each belongs to a moment at or before now, and
    // the stage must not already be past it. After a quit the rest of the queue is left unread.
    while (running_ && SDL_PollEvent(&event))
        handle(event);
    if (!running_)
        return false;
    if (sizeCheckAt_ && realNow() >= *sizeCheckAt_) {
        sizeCheckAt_.reset();
        followRealSize();
    }
    if (!clock_.paused()) {
        session_.advanceTo(clock_.gameTimeAt(realNow()));
        if (options_.reducedMotion)
            game::holdSceneryStill(session_.scene());
        // Done after the advance, which may bring a new screen, and before drawing, so that a text
        // field under the ring already has the focus in this frame.
        openRingedField(session_.stage().now());
        draw();
    }
    // An input or a timer may have taken the field away, so this comes after both; a field that is
    // still there then passes its text to the keyboard.
    closeTextInputIfFieldGone();
    if (const engine::TextField* field = session_.stage().focusedField())
        textInput_.follow(field->text());
    return !session_.wantsToLeave() && !(options_.exitAfterFirstFrame && framePresented_);
}

void WindowLoop::useScreen(SDL_Window* window, SDL_Renderer* target, render::Renderer& renderer)
{
    // Just the pointers change; the clock, the ring and the session carry on. Call it before the
    // next turn once the old window or renderer is destroyed, since the loop would go on using
    // them.
    window_ = window;
    target_ = target;
    renderer_ = &renderer;
}

void WindowLoop::finish() { session_.end(clock_.gameTimeAt(realNow())); }

// Answers no while the work after the first frame is still owed, even if nothing but scenery
// plays.
bool WindowLoop::onlySceneryMoves() const { return !afterFirstFrameDue_ && game::onlySceneryPlays(session_.scene()); }

// The earliest moment at which the loop has something to do unprompted; none means that only an
// event can wake it.
std::optional<RealTime> WindowLoop::nextDue() const
{
    if (afterFirstFrameDue_)
        return realNow();
    // A paused clock brings no game change nearer, so then only an event, the size check or the
    // owed start-up work ends the sleep.
    auto next = clock_.paused() ? std::nullopt : session_.nextChange();
    if (options_.feedback && !clock_.paused()) {
        if (const auto moving = options_.feedback->nextChange(session_.stage().now());
            moving && (!next || *moving < *next))
            next = moving;
    }
    // The session and the feedback speak in game time, sizeCheckAt_ in real time, so the two can
    // be compared only after this conversion.
    std::optional<RealTime> due = next ? std::optional(clock_.realTimeWhen(*next)) : std::nullopt;
    if (sizeCheckAt_ && (!due || *sizeCheckAt_ < *due))
        due = sizeCheckAt_;
    return due;
}

void WindowLoop::sleep()
{
    SDL_Event event;
    const std::optional<RealTime> due = nextDue();
    if (!due) {
        // Waiting takes the event off the queue, so it has to be handled here; the next turn's
        // poll would not find it.
        if (SDL_WaitEvent(&event))
            handle(event);
        return;
    }
    const RealTime now = realNow();
    if (*due <= now)
        return;
    // SDL takes the timeout as an int, at most about 24.8 days in milliseconds. A longer wait is
    // cut there, and the next turn simply sleeps again.
    const auto timeout = std::min<RealTime::rep>((*due - now).count(), std::numeric_limits<int>::max());
    if (SDL_WaitEventTimeout(&event, static_cast<int>(timeout)))
        handle(event);
}

engine::Micros WindowLoop::timeOf(Uint32 timestamp)
{
    // Event times are SDL's 32-bit milliseconds; the difference to now tells how long ago.
    const std::uint64_t now = SDL_GetTicks64();
    // The unsigned subtraction stays right when the 32-bit count wraps. With now 5000 and a stamp
    // of 4990, ago is 10 and the event counts at 4990. A stamp of 5003 gives an ago near four
    // thousand million, more than now, so now is used, as it is for a stamp of 0.
    const std::uint32_t ago = static_cast<std::uint32_t>(now) - timestamp;
    return clock_.gameTimeAt(RealTime{timestamp != 0 && ago <= now ? now - ago : now});
}

WindowSize WindowLoop::windowSize() const
{
    WindowSize size{0, 0};
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

render::CanvasFit WindowLoop::fit() const
{
    const WindowSize size = windowSize();
    return renderer_->fit(size.width, size.height);
}

// The order matters: the pointer, named taps and the page's field each get to claim the event
// before the switch sees it. A mouse or finger event that the pointer ignores falls through to the
// default and does nothing.
void WindowLoop::handle(const SDL_Event& event)
{
    const WindowSize size = windowSize();
    if (auto pointer = pointer_.read(event, size.width, size.height)) {
        handlePointer(*pointer, timeOf(event.common.timestamp));
        return;
    }
    if (const auto tap = takeNamedTap(event)) {
        tapNamed(*tap, timeOf(event.common.timestamp));
        return;
    }
    if (const auto text = textInput_.takeFieldText(event)) {
        // The page's field holds what the player typed: the game's field is set to all of it.
        if (engine::TextField* field = session_.stage().focusedField(); field && textInput_.isOpen())
            session_.setText(*field, *text, timeOf(event.common.timestamp));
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
        // With text input closed, typed characters are dropped; the same key press has already
        // come as SDL_KEYDOWN.
        if (textInput_.isOpen())
            session_.insertText(event.text.text, timeOf(event.common.timestamp));
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        setAway(hidden_, true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        setAway(hidden_, false);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which))
            pads_.push_back(pad);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.cdevice.which)) {
            // Removed from pads_ before it is closed, or the destructor would close it a second
            // time.
            std::erase(pads_, pad);
            SDL_GameControllerClose(pad);
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        act(meaningOfButton(static_cast<SDL_GameControllerButton>(event.cbutton.button)),
            timeOf(event.cbutton.timestamp));
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        // After a reset the textures may have lost their contents, so they must be made again.
        renderer_->forgetTextures();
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
        setAway(hidden_, true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
        setAway(hidden_, false);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        setAway(unfocused_, true);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        setAway(unfocused_, false);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        renderer_->redrawNext();  // what the window showed is lost
        break;
    default:
        break;
    }
}

// `reason` is hidden_ or unfocused_, and the clock runs only while both are false. A window that
// lost focus and was then minimized stays paused when restored, until the focus returns too. The
// callback hears only real changes, not every event.
void WindowLoop::setAway(bool& reason, bool away)
{
    reason = away;
    const bool pause = hidden_ || unfocused_;
    if (pause == clock_.paused())
        return;
    if (pause) {
        clock_.pause(realNow());
    } else {
        clock_.resume(realNow());
        renderer_->redrawNext();
    }
    if (options_.clockPaused)
        options_.clockPaused(pause);
}

void WindowLoop::toggleFullscreen()
{
    // The size is noted only on the way into full screen; noted on the way out, it would be the
    // screen's.
    if (!isFullscreen(window_))
        SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    const bool leaving = isFullscreen(window_);
    SDL_SetWindowFullscreen(window_, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Back in a window, at the size it had: where nobody answers the switch (an X server without
    // a window manager), SDL would otherwise keep the screen's size.
    if (leaving && windowed_.width > 0)
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    // Another switch before the check is due moves the check on, so that it looks at the last
    // switch.
    sizeCheckAt_ = realNow() + kSizeCheck;
}

void WindowLoop::followRealSize()
{
    const auto real = realWindowSize(window_);
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const bool followed = real && (real->width != width || real->height != height);
    if (followed) {
        // Nobody granted the full screen: the game goes on in the window it really has.
        if (isFullscreen(window_))
            SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, real->width, real->height);
        renderer_->redrawNext();
        width = real->width;
        height = real->height;
    }
    if (options_.note)
        options_.note("size " + std::to_string(width) + "x" + std::to_string(height) +
                      (followed ? ", the display server's: the switch was not granted" : ""));
}

void WindowLoop::handleKey(const SDL_KeyboardEvent& event)
{
    const bool typing = textInput_.isOpen();
    // The same key can mean different things: while a field takes typing, the letters belong to
    // the text.
    const KeyMeaning meaning =
        meaningOf(event.keysym.scancode, event.keysym.mod, typing, static_cast<bool>(options_.toggleMute));
    // A held key repeats only where that edits the text: a phone's key is one press.
    if (event.repeat && meaning.action != WindowAction::DeleteBackward)
        return;
    act(meaning, timeOf(event.timestamp), event.repeat != 0);
}

// The targets are listed in the order of overlays_.all(), because act and draw use the place that
// focus_ answers as an index into the overlays.
game::KeyFocus::Over WindowLoop::focusOver() const
{
    game::KeyFocus::Over over;
    for (const overlay::Control& control : overlays_.all())
        over.targets.push_back(control.target);
    over.covering = overlays_.covering();
    return over;
}

// Carries out one key or controller button. A meaning may hold a game key, a window action or
// both; the game key goes first. Back with the notebook open, and Activate, are settled early and
// return.
void WindowLoop::act(const KeyMeaning& meaning, engine::Micros at, bool repeat)
{
    session_.keyPressed();
    if (meaning.game == engine::Key::Back && options_.notebookOpen && options_.notebookOpen()) {
        options_.toggleNotebook();  // Back closes the notebook, and the game does not hear it
        return;
    }
    if (meaning.action == WindowAction::Activate) {
        // An advert or dialog of the services component has the keys while it is up.
        if (session_.pickServicesFocus(at))
            return;
        // The ring decides who is activated: an overlay's control, or one of the game's. With no
        // ring, the key goes to the game if it has a meaning there, and otherwise moves the ring.
        if (const auto focused = focus_.current(session_.stage(), focusOver()); focused.over)
            overlays_.tap(*focused.over);
        else if (focused.control)
            tapFocused(focused.control, at);
        else if (meaning.game)
            session_.key(*meaning.game, at);
        else
            moveFocus(true, at);
        return;
    }
    // Holding a key that deletes text goes on deleting, but the game hears its key once.
    if (meaning.game && !repeat)
        session_.key(*meaning.game, at);
    switch (meaning.action) {
    case WindowAction::ToggleFullscreen:
        toggleFullscreen();
        break;
    case WindowAction::Paste:
        // SDL hands over a copy of the clipboard text, which must be given back with SDL_free.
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
    case WindowAction::ToggleNotebook:
        if (options_.toggleNotebook)
            options_.toggleNotebook();
        break;
    case WindowAction::FocusNext:
    case WindowAction::FocusPrevious:
        moveFocus(meaning.action == WindowAction::FocusNext, at);
        break;
    case WindowAction::Activate:
    case WindowAction::None:
        break;
    }
}

void WindowLoop::moveFocus(bool forward, engine::Micros at)
{
    if (session_.moveServicesFocus(forward, at))  // on the screen as it stands at the key's time
        return;
    if (forward)
        focus_.next(session_.stage(), focusOver());
    else
        focus_.previous(session_.stage(), focusOver());
    openRingedField(at);
}

void WindowLoop::openRingedField(engine::Micros at)
{
    // On a text field the keys type into it at once, as after a tap on it; the ring may have
    // come to it by a key, or by standing on the first control of a new screen.
    const auto focused = focus_.current(session_.stage(), focusOver()).control;
    // The comparison with focusedField keeps this from tapping the same field again on every turn.
    if (focused && focused->kind() == artwork::PlacementKind::TextField &&
        session_.stage().focusedField() != focused.get())
        tapFocused(focused, at);
}

void WindowLoop::tapFocused(const std::shared_ptr<engine::DisplayObject>& control, engine::Micros at)
{
    session_.tap(control, at);
    // The tap may have changed the screen or moved the focus, so text input opens only if this
    // very control now has it. The caller's shared_ptr keeps the control alive for the comparison.
    if (const engine::TextField* field = session_.stage().focusedField(); field && field == control.get())
        openTextInput(*field);
}

// Applies a tap that names its target instead of a point. An overlay's place is looked at first (0
// is a valid one), then a choice, counted from 1, and last a control.
void WindowLoop::tapNamed(const NamedTap& tap, engine::Micros at)
{
    if (tap.overlay >= 0) {
        overlays_.tap(static_cast<std::size_t>(tap.overlay));
        return;
    }
    if (tap.choice > 0) {
        session_.choose(tap.choice, at);
        return;
    }
    // The tap holds the control weakly, and it may have gone while the event waited in the queue.
    const auto control = tap.control.lock();
    if (!control || !control->isAttached())
        return;  // the screen it was on is gone
    focus_.putAway();
    tapFocused(control, at);
}

void WindowLoop::handlePointer(const PointerEvent& pointer, engine::Micros at)
{
    const render::Point canvas = fit().canvasAtPoint(pointer.x, pointer.y);
    // Overlays are offered lifts as well as presses, and come even before the open notebook, so
    // their controls still work over its page.
    if (overlays_.takes(pointer.down, canvas.x, canvas.y))
        return;
    if (options_.notebookOpen && options_.notebookOpen()) {
        // The press is swallowed and the lift closes the page. Closing on the press would let the
        // lift through to the game.
        if (!pointer.down)
            options_.toggleNotebook();  // a tap anywhere on its page closes it
        return;
    }
    if (!pointer.down) {
        session_.pointerUp(canvas.x, canvas.y, at);
        return;
    }
    focus_.putAway();
    if (const engine::TextField* field = session_.pointerDown(canvas.x, canvas.y, at))
        openTextInput(*field);
    else
        textInput_.close();
}

void WindowLoop::openTextInput(const engine::TextField& field)
{
    const render::CanvasFit canvas = fit();
    const auto inWindow = [&](const artwork::Rect& rect) {
        const render::Point topLeft = canvas.pointAt(rect.x, rect.y);
        const render::Point bottomRight = canvas.pointAt(rect.x + rect.w, rect.y + rect.h);
        // Rounding outwards covers the whole field: edges at 10.4 and 20.2 give x 10 and width 11,
        // up to 21.
        const int x = static_cast<int>(std::floor(topLeft.x));
        const int y = static_cast<int>(std::floor(topLeft.y));
        return SDL_Rect{x, y, static_cast<int>(std::ceil(bottomRight.x)) - x,
                        static_cast<int>(std::ceil(bottomRight.y)) - y};
    };
    const engine::Stage& stage = session_.stage();
    const SDL_Rect rect = inWindow(stage.shownRect(field));
    // Above a soft keyboard the player needs the field and what comes after it in reading order
    // (at the door, the button that confirms the code).
    SDL_Rect keep = rect;
    const auto controls = game::KeyFocus::reachable(stage);
    const auto at =
        std::find_if(controls.begin(), controls.end(), [&](const auto& c) { return c.control.get() == &field; });
    // A field that is last in reading order, or not reachable, keeps just its own rectangle in
    // sight.
    if (at != controls.end() && std::next(at) != controls.end()) {
        const SDL_Rect after = inWindow(stage.shownRect(*std::next(at)->control));
        SDL_UnionRect(&keep, &after, &keep);
    }
    textInput_.open(rect, keep, field.text());
}

void WindowLoop::closeTextInputIfFieldGone()
{
    if (textInput_.isOpen() && !session_.stage().focusedField())
        textInput_.close();
}

// Builds the picture in layers: the game, the services' items and their ring, then the window's
// overlays and theirs. picture_ is kept between turns, so its lists have to be refilled or cleared
// each time.
void WindowLoop::draw()
{
    // The game's ring waits under an advert or dialog, which shows its own.
    const game::KeyFocus::Target focus =
        session_.servicesHoldInput() ? game::KeyFocus::Target{} : focus_.current(session_.stage(), focusOver());
    if (options_.feedback) {
        options_.feedback->picture(session_.stage(), picture_, focus.control.get());
    } else {
        session_.stage().displayList(picture_.shown);
        picture_.over.clear();
    }
    if (options_.reducedMotion)
        game::leaveOutMotion(picture_.shown, session_.stage().artwork());
    const std::vector<components::OverlayItem> services = session_.overlays();
    picture_.over.insert(picture_.over.end(), services.begin(), services.end());
    if (const auto ring = session_.servicesFocusRing())
        game::ScreenFeedback::ringAround(*ring, picture_.over);
    overlays_.appendLooks(picture_.over);
    if (focus.over)
        game::ScreenFeedback::ringAround(overlays_.all()[*focus.over].sign, picture_.over);
    // Presents only when something was drawn, so an unchanged picture costs no new frame. The
    // first presented frame also makes the start-up work due, unless the loop is to end with that
    // frame.
    if (renderer_->drawIfChanged(picture_.shown, session_.stage().focusedField(), picture_.over)) {
        SDL_RenderPresent(target_);
        if (!framePresented_ && options_.afterFirstFrame && !options_.exitAfterFirstFrame)
            afterFirstFrameDue_ = true;
        framePresented_ = true;
    }
}

}  // namespace sdlfront
