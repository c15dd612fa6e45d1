#include "frontends/window/window_game.h"

#include "artwork/artwork_loader.h"
#include "frontends/overlay/game_overlays.h"
#include "frontends/window/asset_file.h"
#include "frontends/window/sdl_video.h"
#include "frontends/window/window_renderer.h"
#include "game/artwork_fit.h"
#include "game/notebook.h"
#include "render/sdl_error.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <stdexcept>

namespace sdlfront {

namespace {

constexpr std::size_t kNotebookPlaces = 12;  // the open places its page has room to name

// Nine tenths of the screen's usable height, in the canvas's portrait shape.
WindowSize fittingSize(const artwork::Artwork& artwork)
{
    SDL_Rect usable{0, 0, 0, 0};
    const double height =
        SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 ? usable.h * 9 / 10 : artwork.canvasHeight / 2;
    // The loader keeps the canvas's sides and shape within bounds; the clamp keeps whatever comes
    // a whole number of pixels that SDL can make.
    const auto side = [](double pixels) { return static_cast<int>(std::clamp(pixels, 1.0, 16384.0)); };
    return {side(height * artwork.canvasWidth / artwork.canvasHeight), side(height)};
}

// With --trace, which renderer it took and why, on standard error beside the services' lines.
render::RendererPtr makeTarget(SDL_Window* window, bool trace)
{
    const WindowRenderer made = createWindowRenderer(window);
    if (!made.renderer)
        render::throwSdlError("cannot draw in the window");
    if (trace)
        std::cerr << "window: drawing on " << SDL_GetCurrentVideoDriver() << " with " << made.choice << '\n';
    return render::RendererPtr(made.renderer);
}

}  // namespace

WindowGame::WindowGame(const WindowOptions& options)
    : trace_([](const std::string& line) {
          std::cout << line << '\n' << std::flush;
          if (!std::cout)
              throw std::runtime_error("cannot write the trace");
      }),
      audio_(options.sound)
{
    if (options.record)
        recorder_ = std::make_unique<game::SessionRecorder>(*options.record);
    // The services component tells of what it was asked on standard error, with --trace only:
    // a player sees its adverts and dialogs in the window.
    services_ = std::make_shared<components::DesktopComponent>(
        [trace = options.trace](const std::string& line) {
            if (trace)
                std::cerr << "services: " << line << '\n';
        },
        options.adverts ? components::DesktopComponent::Adverts::Placeholder
                        : components::DesktopComponent::Adverts::Notice);
    game::GameOptions gameOptions;
    gameOptions.artworkPath = options.artworkPath;
    // Read through SDL_RWops, which on a phone finds the file inside the app's assets.
    const auto loaded = options.artwork.valid() ? options.artwork.get() : loadArtworkAsset(options.artworkPath).get();
    game::checkArtworkFitsGame(*loaded, options.artworkPath);
    gameOptions.artwork = loaded;
    gameOptions.sceneEntered = [this](int frame) {
        audio_.frameEntered(frame);
        feedback_.sceneEntered(frame);
    };
    if (options.trace)
        gameOptions.trace = &trace_;
    gameOptions.desktop = services_;
    session_ = std::make_unique<game::PlaySession>(gameOptions, recorder_.get());
    audio_.listenTo(session_->stage());
    feedback_.watch(session_->stage());

    fontPath_ = options.fontPath;
    sceneBars_ = options.sceneBars;
    traced_ = options.trace;
    size_ = options.size.value_or(fittingSize(session_->stage().artwork()));
    windowFlags_ = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        windowFlags_ |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    openScreen();

    services_->setMuted(audio_.muted());
    LoopOptions loopOptions;
    loopOptions.exitAfterFirstFrame = options.exitAfterFirstFrame;
    loopOptions.reducedMotion = options.reducedMotion;
    // Making the sounds takes some tens of milliseconds and opening the audio device a tenth of
    // a second (longer where there is none to be had): the first frame waits for neither, nor for
    // the game controllers.
    loopOptions.afterFirstFrame = [this] {
        startGameControllers();
        audio_.start();
    };
    loopOptions.clockPaused = [this](bool paused) { audio_.pause(paused); };
    if (options.trace)
        loopOptions.note = [](const std::string& line) { std::cerr << "window: " << line << '\n'; };
    loopOptions.toggleMute = [this] {
        audio_.toggleMute();
        services_->setMuted(audio_.muted());
    };
    loopOptions.toggleNotebook = [this] { notebookOpen_ = !notebookOpen_; };
    loopOptions.notebookOpen = [this] { return notebookOpen_; };
    loopOptions.overlays = overlay::gameOverlays(
        {[this] { return !audio_.muted(); }, loopOptions.toggleMute, loopOptions.notebookOpen,
         loopOptions.toggleNotebook,
         [this] {
             return game::notebookLines(
                 game::notebookOf(session_->stage().artwork(), feedback_.seenPlaces(), session_->scene().frameNumber()),
                 kNotebookPlaces);
         }});
    loopOptions.feedback = &feedback_;
    loop_ = std::make_unique<WindowLoop>(window_.get(), target_.get(), *renderer_, *session_, loopOptions);
}

WindowGame::~WindowGame() = default;

void WindowGame::openScreen()
{
    window_.reset(SDL_CreateWindow("Escape", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size_.width, size_.height,
                                   windowFlags_));
    if (!window_)
        render::throwSdlError("cannot create the window");
    target_ = makeTarget(window_.get(), traced_);
    const artwork::Artwork& artwork = session_->stage().artwork();
    renderer_ = std::make_unique<render::Renderer>(target_.get(), fontPath_,
                                                   render::CanvasSize{artwork.canvasWidth, artwork.canvasHeight});
    renderer_->setSceneBars(sceneBars_);
}

void WindowGame::remakeScreen()
{
    // Textures before their renderer, the renderer before its window. A browser's window is made
    // again with its renderer: the renderer's context takes the canvas's event handlers with it.
    SDL_GetWindowSize(window_.get(), &size_.width, &size_.height);
    renderer_.reset();
    target_.reset();
    window_.reset();
    openScreen();
    loop_->useScreen(window_.get(), target_.get(), *renderer_);
}

}  // namespace sdlfront
