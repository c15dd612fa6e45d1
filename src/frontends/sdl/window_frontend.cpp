#include "frontends/sdl/window_frontend.h"

#include "frontends/sdl/play_session.h"
#include "frontends/sdl/renderer.h"
#include "frontends/sdl/sdl_error.h"
#include "frontends/sdl/session_recorder.h"
#include "frontends/sdl/window_loop.h"
#include "game/trace_writer.h"

#include <SDL.h>

#include <iostream>
#include <memory>
#include <stdexcept>

namespace sdlfront {

namespace {

struct SdlQuit {
    ~SdlQuit() { SDL_Quit(); }
};
struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// Nine tenths of the screen's usable height, in the canvas's portrait shape.
WindowSize fittingSize(double canvasWidth, double canvasHeight)
{
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0)
        return {static_cast<int>(canvasWidth / 2), static_cast<int>(canvasHeight / 2)};
    const int height = usable.h * 9 / 10;
    return {static_cast<int>(height * canvasWidth / canvasHeight), height};
}

std::unique_ptr<SDL_Renderer, RendererDeleter> makeTarget(SDL_Window* window)
{
    SDL_Renderer* target = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!target)
        target = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!target)
        throwSdlError("cannot draw in the window");
    return std::unique_ptr<SDL_Renderer, RendererDeleter>(target);
}

int play(const WindowOptions& options)
{
    std::unique_ptr<SessionRecorder> recorder;
    if (options.record)
        recorder = std::make_unique<SessionRecorder>(*options.record);
    game::TraceWriter trace([](const std::string& line) { std::cout << line << '\n' << std::flush; });
    game::GameOptions gameOptions;
    gameOptions.artworkPath = options.artworkPath;
    if (options.trace)
        gameOptions.trace = &trace;
    PlaySession session(gameOptions, recorder.get());

    const platform::Artwork& artwork = session.stage().artwork();
    const WindowSize size = options.size.value_or(fittingSize(artwork.canvasWidth, artwork.canvasHeight));
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::unique_ptr<SDL_Window, WindowDeleter> window(
        SDL_CreateWindow("Escape", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags));
    if (!window)
        throwSdlError("cannot create the window");
    const auto target = makeTarget(window.get());
    Renderer renderer(target.get(), options.fontPath);

    WindowLoop loop(window.get(), target.get(), renderer, session, {options.exitAfterFirstFrame});
    loop.run();
    return 0;
}

}  // namespace

int runWindow(const WindowOptions& options)
{
    const SdlQuit quitAtTheEnd;
    try {
        return play(options);
    } catch (const std::exception& e) {
        std::cout.flush();
        std::cerr << "escape: " << e.what() << '\n';
        return kExitWindowFailed;
    }
}

}  // namespace sdlfront
