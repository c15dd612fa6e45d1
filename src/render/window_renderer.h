// The SDL renderer for a window, chosen by what will really draw: a GPU keeps SDL's accelerated
// renderer, but where the only GL is a software rasteriser (Mesa's llvmpipe or softpipe, as under
// a virtual X server) SDL's software renderer draws straight into the window's framebuffer,
// which costs a fraction of the CPU. SDL_RENDER_DRIVER, when set, chooses instead, as SDL
// documents. Header only, so that bench/bare_window makes the same choice with SDL alone.
#pragma once

#include <SDL.h>

#include <cstring>
#include <string_view>

namespace sdlfront {

// Whether the renderer is SDL's GL one running on a software rasteriser.
inline bool drawsWithSoftwareGl(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER; SDL's renderer left its context current
    using GetString = const unsigned char*(SDLCALL*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name)
        return false;
    const std::string_view text(reinterpret_cast<const char*>(name));
    return text.find("llvmpipe") != text.npos || text.find("softpipe") != text.npos;
}

// Null with SDL's error set when no renderer can draw in the window.
inline SDL_Renderer* createWindowRenderer(SDL_Window* window)
{
    const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (accelerated && (chosen || !drawsWithSoftwareGl(accelerated)))
        return accelerated;
    if (accelerated) {
        SDL_DestroyRenderer(accelerated);
        // The window's own framebuffer (X's shared memory image), not a GL texture standing in.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace sdlfront
