/*
 * Builds everything a windowed game needs, in order of dependence, then hands control to the
 * window loop until it returns. The session runs the game; audio and the services component are
 * tied to it through callbacks and its stage, and the window's size and the renderer's canvas come
 * from the artwork it loaded. Most of these objects hold references to earlier ones, so the order
 * of declarations matters.
 */
#include "frontends/sdl/window_frontend.h"

#include "components/desktop_component.h"
#include "frontends/sdl/audio_output.h"
#include "frontends/sdl/play_session.h"
#include "frontends/sdl/renderer.h"
#include "frontends/sdl/sdl_error.h"
#include "frontends/sdl/sdl_handles.h"
#include "frontends/sdl/session_recorder.h"
#include "frontends/sdl/window_loop.h"
#include "game/trace_writer.h"

#include <SDL.h>

#include <iostream>
#include <memory>

namespace sdlfront {

namespace {

// Declared first in runWindow and so destroyed last: the window and renderer must be gone before
// SDL shuts down.
struct SdlQuit {
    ~SdlQuit() { SDL_Quit(); }
};
struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

// Nine tenths of the screen's usable height, in the canvas's portrait shape.
WindowSize fittingSize(const platform::Artwork& artwork)
{
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0)
        return {static_cast<int>(artwork.canvasWidth / 2), static_cast<int>(artwork.canvasHeight / 2)};
    // Multiplies before dividing to keep whole-number precision. A usable height of 1000 gives
    // 900, and a 600 by 900 canvas then gets a window 600 wide.
    const int height = usable.h * 9 / 10;
    return {static_cast<int>(height * artwork.canvasWidth / artwork.canvasHeight), height};
}

RendererPtr makeTarget(SDL_Window* window)
{
    SDL_Renderer* target = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // Without a usable graphics driver the game still runs, drawn by the processor.
    if (!target)
        target = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!target)
        throwSdlError("cannot draw in the window");
    return RendererPtr(target);
}

}  // namespace

int runWindow(const WindowOptions& options)
{
    const SdlQuit quitAtTheEnd;
    std::unique_ptr<SessionRecorder> recorder;
    if (options.record)
        recorder = std::make_unique<SessionRecorder>(*options.record);
    game::TraceWriter trace([](const std::string& line) { std::cout << line << '\n' << std::flush; });
    AudioOutput audio(options.sound);

    // The services component tells of what it was asked on standard error, with --trace only:
    // a player sees its adverts and dialogs in the window.
    const platform::Stage* stage = nullptr;
    // The component is needed to build the session, yet its clock comes from the session's stage.
    // The clock therefore reads the stage pointer through a reference and answers 0 until that is
    // set.
    auto services = std::make_shared<components::DesktopComponent>(
        [trace = options.trace](const std::string& line) {
            if (trace)
                std::cerr << "services: " << line << '\n';
        },
        [&stage] { return stage ? stage->now() : platform::Micros{0}; });
    game::GameOptions gameOptions;
    gameOptions.artworkPath = options.artworkPath;
    gameOptions.sceneEntered = [&audio](int frame) { audio.frameEntered(frame); };
    if (options.trace)
        gameOptions.trace = &trace;
    PlaySession session(gameOptions, services, recorder.get());
    // From here on the services clock follows the game's time.
    stage = &session.stage();
    audio.listenTo(session.stage());

    const platform::Artwork& artwork = session.stage().artwork();
    const WindowSize size = options.size.value_or(fittingSize(artwork));
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::unique_ptr<SDL_Window, WindowDeleter> window(
        SDL_CreateWindow("Escape", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags));
    if (!window)
        throwSdlError("cannot create the window");
    const RendererPtr target = makeTarget(window.get());
    Renderer renderer(target.get(), options.fontPath, {artwork.canvasWidth, artwork.canvasHeight});

    audio.start(options.sound.muted);
    // Takes the state from audio after its start, not from the options, so both agree on what is
    // muted; the toggle below does the same.
    services->setMuted(audio.muted());
    LoopOptions loopOptions;
    loopOptions.exitAfterFirstFrame = options.exitAfterFirstFrame;
    loopOptions.toggleMute = [&] {
        audio.toggleMute();
        services->setMuted(audio.muted());
    };
    // The loop is given the window, renderer and session without owning them; they are released
    // when runWindow returns.
    WindowLoop loop(window.get(), target.get(), renderer, session, loopOptions);
    loop.run();
    return 0;
}

}  // namespace sdlfront
