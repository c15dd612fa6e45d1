#include "frontends/web/page_game.h"

#include "frontends/exit_codes.h"
#include "frontends/web/page_mirror.h"
#include "frontends/window/sdl_video.h"
#include "frontends/window/window_game.h"

#include <SDL.h>
#include <emscripten.h>

#include <exception>
#include <iostream>
#include <memory>

// Whether the game rests, as window.escapeResting, for the page and its tests to see.
EM_JS(void, escape_tell_resting, (bool resting), { window.escapeResting = !!resting; });

namespace web {

namespace {

struct Page {
    std::unique_ptr<sdlfront::WindowGame> game;
    PageMirror mirror;
    bool firstFrameMarked = false;
    bool resting = false;     // the browser's animation frames are not asked for
    bool slow = false;        // the loop turns once every kSceneryFrames animation frames
    bool screenLost = false;  // the canvas's WebGL context is lost: nothing is played or drawn
};

Page* thePage = nullptr;  // the one game of the page, for what the page tells it

// A phone's battery: while scenery alone moves (the title's storm as the title waits), the loop
// turns, and draws, once every this many of the browser's animation frames (7.5 a second at 60).
constexpr int kSceneryFrames = 8;

void turnEvery(Page* page, bool slow)
{
    if (page->slow == slow)
        return;
    page->slow = slow;
    emscripten_set_main_loop_timing(EM_TIMING_RAF, slow ? kSceneryFrames : 1);
}

// A screen where nothing can change but by the player costs nothing: the loop stops asking for
// animation frames, and the next event that reaches SDL (a touch, a key, the page shown again)
// sets it going.
int wake(void* arg, SDL_Event*)
{
    auto* page = static_cast<Page*>(arg);
    if (!page->screenLost)
        turnEvery(page, false);  // the player's input is answered at the next animation frame
    if (page->resting && !page->screenLost) {
        page->resting = false;
        escape_tell_resting(false);
        emscripten_resume_main_loop();
    }
    return 0;
}

void restIfNothingIsDue(Page* page)
{
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))
        return;
    if (page->game->loop().nextDue()) {
        turnEvery(page, page->game->loop().onlySceneryMoves());
        return;
    }
    page->resting = true;
    escape_tell_resting(true);
    emscripten_pause_main_loop();
}

// The game is over in this page: the window and the sound closed, the page's own screen shown.
void leave(Page* page)
{
    SDL_DelEventWatch(wake, page);
    thePage = nullptr;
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
        page->mirror.update(page->game->session(), page->game->feedback().seenPlaces(), page->game->loop().overlays());
        if (!page->firstFrameMarked && page->game->loop().framePresented()) {
            // For measuring the start-up: the time from navigation to the first frame on screen.
            emscripten_run_script("performance.mark('escape-first-frame')");
            page->firstFrameMarked = true;
        }
        if (goesOn) {
            restIfNothingIsDue(page);
            return;
        }
        page->game->loop().finish();
    } catch (const std::exception& e) {
        std::cout.flush();
        std::cerr << "escape: " << e.what() << '\n';
    }
    leave(page);
}

}  // namespace

extern "C" {

// A phone drops a page's WebGL context under memory pressure or in the background (the page
// keeps it from being lost for good, escape_page.js). Until it is back the game stands still; then
// the window and its renderer are made again, and the game goes on where it stood.
EMSCRIPTEN_KEEPALIVE void escape_screen_lost()
{
    if (!thePage || thePage->screenLost)
        return;
    thePage->screenLost = true;
    if (!thePage->resting)
        emscripten_pause_main_loop();
}

EMSCRIPTEN_KEEPALIVE void escape_screen_back()
{
    if (!thePage || !thePage->screenLost)
        return;
    try {
        thePage->game->remakeScreen();
    } catch (const std::exception& e) {
        std::cerr << "escape: " << e.what() << '\n';
        leave(thePage);
        return;
    }
    thePage->screenLost = false;
    thePage->resting = false;
    escape_tell_resting(false);
    emscripten_resume_main_loop();
}
}

int startInPage(const sdlfront::WindowOptions& options)
{
    if (auto why = sdlfront::startVideo()) {
        std::cerr << "escape: no canvas to draw in (" << *why << ")\n";
        return frontends::kExitFailed;
    }
    // SDL's renderer draws without a depth buffer: the canvas's WebGL context is made without one.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    auto page = std::make_unique<Page>();
    page->game = std::make_unique<sdlfront::WindowGame>(options);
    SDL_AddEventWatch(wake, page.get());
    thePage = page.get();
    // A frame rate of 0 follows the browser's animation frames; main returns at once and the
    // page keeps the game.
    emscripten_set_main_loop_arg(animationFrame, page.release(), 0, 0);
    return 0;
}

}  // namespace web
