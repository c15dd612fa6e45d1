// The lower limit for the window's start-up: a bare SDL2 + SDL2_ttf program that opens a window,
// loads the game's font, draws one line of text and presents one frame, then ends.
// bench/process_bench runs it beside `escape --exit-after-first-frame`. It picks its renderer as
// the game's window does (frontends/window/window_renderer.h); SDL_RENDER_DRIVER picks one for both.
//
//   bare_window FONT WIDTH HEIGHT
#include "frontends/window/window_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

namespace {

int fail(const char* what)
{
    std::fprintf(stderr, "bare_window: %s: %s\n", what, SDL_GetError());
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: bare_window FONT WIDTH HEIGHT\n", stderr);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0)
        return fail("cannot start SDL");
    SDL_Window* window = SDL_CreateWindow("Escape", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::atoi(argv[2]),
                                          std::atoi(argv[3]), SDL_WINDOW_RESIZABLE);
    if (!window)
        return fail("cannot create the window");
    SDL_Renderer* renderer = sdlfront::createWindowRenderer(window).renderer;
    if (!renderer)
        return fail("cannot draw in the window");
    TTF_Font* font = TTF_OpenFont(argv[1], 32);
    if (!font)
        return fail("cannot load the font");
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Escape", SDL_Color{255, 255, 255, 255});
    SDL_Texture* texture = text ? SDL_CreateTextureFromSurface(renderer, text) : nullptr;
    if (!texture)
        return fail("cannot draw the text");
    SDL_SetRenderDrawColor(renderer, 16, 20, 24, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect where{16, 16, text->w, text->h};
    SDL_RenderCopy(renderer, texture, nullptr, &where);
    SDL_RenderPresent(renderer);

    SDL_DestroyTexture(texture);
    SDL_FreeSurface(text);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
