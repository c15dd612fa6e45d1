#include "frontends/web/page_game.h"

#include "frontends/exit_codes.h"
#include "frontends/window/sdl_video.h"
#include "frontends/window/window_game.h"

#include <SDL.h>
#include <emscripten.h>

#include <exception>
#include <iostream>
#include <memory>

namespace web {

namespace {

struct Page {
    std::unique_ptr<sdlfront::WindowGame> game;
    bool firstFrameMarked = false;
};

// The game is over in this page: the window and the sound closed, the page's own screen shown.
void leave(Page* page)
{
    emscripten_cancel_main_loop();
    delete page;
    SDL_Quit();
    emscripten_run_script("escapeLeft()");
}

void animationFrame(void* arg)
{
    auto* page = static_cast<Page*>(arg);
    try {
        const bool goesOn = page->game->loop().turn();
        if (!page->firstFrameMarked && page->game->loop().framePresented()) {
            // For measuring the start-up: the time from navigation to the first frame on screen.
            emscripten_run_script("performance.mark('escape-first-frame')");
            page->firstFrameMarked = true;
        }
        if (goesOn)
            return;
        page->game->loop().finish();
    } catch (const std::exception& e) {
        std::cout.flush();
        std::cerr << "escape: " << e.what() << '\n';
    }
    leave(page);
}

}  // namespace

int startInPage(const sdlfront::WindowOptions& options)
{
    if (auto why = sdlfront::startVideo()) {
        std::cerr << "escape: no canvas to draw in (" << *why << ")\n";
        return frontends::kExitFailed;
    }
    auto page = std::make_unique<Page>();
    page->game = std::make_unique<sdlfront::WindowGame>(options);
    // A frame rate of 0 follows the browser's animation frames; main returns at once and the
    // page keeps the game.
    emscripten_set_main_loop_arg(animationFrame, page.release(), 0, 0);
    return 0;
}

}  // namespace web
