// The window's loop: SDL's events turned into the game's input at their own times, the game
// moved on by a real clock at the artwork's tick rate, and a frame drawn when the picture
// changed. With nothing playing, no timer pending and nothing fading, it sleeps in
// SDL_WaitEvent until the next event; otherwise it waits only up to the next change. In the
// background (or minimised, or while another window has the focus) the game's clock stands still
// and nothing is drawn. Keys and a game controller's buttons move a focus ring over the
// controls and tap the one it is on, so that the game plays without a pointer. A tap that names
// its control instead of a point (named_taps.h) is taken in its turn as well.
#pragma once

#include "frontends/overlay/overlay_controls.h"
#include "frontends/window/game_clock.h"
#include "frontends/window/key_map.h"
#include "frontends/window/pointer_input.h"
#include "frontends/window/text_input.h"
#include "frontends/window/window_options.h"
#include "game/key_focus.h"
#include "game/play_session.h"
#include "game/screen_feedback.h"
#include "render/renderer.h"

#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <SDL_video.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdlfront {

struct NamedTap;

struct LoopOptions {
    bool exitAfterFirstFrame = false;  // for start-up measurements
    bool reducedMotion = false;        // the scenery drawn still
    // What M does; without it M is a key like any other.
    std::function<void()> toggleMute;
    // What N does, and whether the notebook is open: while it is, it lies over the whole game,
    // and a tap anywhere or Back (Escape) closes it.
    std::function<void()> toggleNotebook;
    std::function<bool()> notebookOpen;
    // The controls drawn over everything, which take the taps on them before the game.
    std::vector<overlay::Control> overlays;
    // Told when the game's clock comes to stand still (true) and goes on again (false).
    std::function<void(bool)> clockPaused;
    // Told in a line what the window settled of its own accord: the size it has once a switch to
    // or from full screen has been answered, or not.
    std::function<void(const std::string&)> note;
    // Run at the start of the turn after the one that presented the first frame (unless the
    // loop ends with that frame): what can wait until the player sees the window. A browser
    // shows a frame only once the turn that drew it has returned, so the work waits for that.
    std::function<void()> afterFirstFrame;
    // What is drawn over the game's picture in answer to the player (pressed looks and the
    // like), fed by the window's owner; none: the game's picture alone.
    game::ScreenFeedback* feedback = nullptr;
};

class WindowLoop {
public:
    WindowLoop(SDL_Window* window, SDL_Renderer* target, render::Renderer& renderer, game::PlaySession& session,
               const LoopOptions& options);
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;
    // Runs until the player closes the window (or the process is told to end); the session's
    // record then ends with the time up to that moment.
    void run();

    // One turn of the loop, without waiting: the events that are waiting, the game moved on to
    // now and a frame drawn if the picture changed. False once the player has closed the window
    // or left the game (or the first frame is out, when that was asked for); then finish().
    bool turn();
    // The session ends now: its record gets the time up to this moment.
    void finish();
    // The window and its renderers were made again (the drawing device was lost): the loop goes
    // on with these, and draws its next frame whatever it shows.
    void useScreen(SDL_Window* window, SDL_Renderer* target, render::Renderer& renderer);
    bool framePresented() const { return framePresented_; }
    const overlay::Controls& overlays() const { return overlays_; }
    // When the loop next has something to do by itself, on SDL's clock: the next tick, timer or
    // fade that is due; none while nothing can change but by an event.
    std::optional<RealTime> nextDue() const;
    // Whether what moves by itself now is scenery alone (the title's storm, game/scenery.h), which
    // a page may draw less often; not while the loop's own work after the first frame waits.
    bool onlySceneryMoves() const;

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    // What a key or a controller's button means, done at its time.
    void act(const KeyMeaning& meaning, engine::Micros at, bool repeat = false);
    void moveFocus(bool forward, engine::Micros at);
    // What the focus reaches over the game: the controls drawn over it, and the one whose page
    // lies over all of it now (the open notebook).
    game::KeyFocus::Over focusOver() const;
    void openRingedField(engine::Micros at);
    void tapFocused(const std::shared_ptr<engine::DisplayObject>& control, engine::Micros at);
    // A tap that names its control or choice (named_taps.h): as a key's tap on the control,
    // the ring put away as a pointer's tap puts it.
    void tapNamed(const NamedTap& tap, engine::Micros at);
    void toggleFullscreen();
    // Where SDL takes the window to be another size than the display server gives it (a switch
    // to full screen that nobody granted), the window's real size is taken.
    void followRealSize();
    void handlePointer(const PointerEvent& pointer, engine::Micros at);
    void openTextInput(const engine::TextField& field);
    void closeTextInputIfFieldGone();
    // The clock stands still while the window is hidden or has lost the focus.
    void setAway(bool& reason, bool away);
    void draw();
    // Sleeps until the next event or the next change that is due, and handles that event.
    void sleep();

    engine::Micros timeOf(Uint32 timestamp);  // the game time of an event
    WindowSize windowSize() const;            // in the window's own coordinates
    // The canvas in the window as it stands, for its pointer and its text input.
    render::CanvasFit fit() const;

    SDL_Window* window_;
    SDL_Renderer* target_;
    render::Renderer* renderer_;
    game::PlaySession& session_;
    LoopOptions options_;
    GameClock clock_;
    PointerInput pointer_;
    TextInput textInput_;
    game::Picture picture_;  // kept for its storage from frame to frame
    overlay::Controls overlays_;
    game::KeyFocus focus_;
    std::vector<SDL_GameController*> pads_;
    bool hidden_ = false;
    bool unfocused_ = false;
    WindowSize windowed_{0, 0};  // the window's size before it went full screen
    std::optional<RealTime> sizeCheckAt_;
    bool running_ = true;
    bool framePresented_ = false;
    bool afterFirstFrameDue_ = false;  // options_.afterFirstFrame waits for the next turn
};

}  // namespace sdlfront
