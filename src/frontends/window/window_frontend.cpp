#include "frontends/window/window_frontend.h"

#include "frontends/window/window_game.h"

#include <SDL.h>

namespace sdlfront {

namespace {

struct SdlQuit {
    ~SdlQuit() { SDL_Quit(); }
};

}  // namespace

int runWindow(const WindowOptions& options)
{
    const SdlQuit quitAtTheEnd;
    WindowGame game(options);
    game.loop().run();
    return 0;
}

}  // namespace sdlfront
