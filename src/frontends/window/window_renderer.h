// The SDL renderer for a window, chosen by what will really draw: a GPU keeps SDL's accelerated
// renderer, but where the only GL is a software rasteriser (an X server that offers no direct
// rendering, as a virtual one; or Mesa's llvmpipe or softpipe, read from GL's renderer string)
// SDL's software renderer draws straight into the window's framebuffer, which costs a fraction
// of the CPU. SDL_RENDER_DRIVER, when set, chooses instead, as SDL
// documents. Header only, so that bench/bare_window makes the same choice with SDL alone.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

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

// Whether the window's X server offers GL no way to a GPU: neither of Mesa's direct rendering
// extensions (DRI3, DRI2) nor NVIDIA's (NV-GLX), as under a virtual X server. GL can then only
// rasterise in software, which is known here without loading a GL driver (tens of milliseconds).
// It asks on SDL's own connection to the server, through the Xlib that SDL's X11 video driver
// has loaded.
inline bool displayOffersNoGpu(SDL_Window* window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11 || !wm.info.x11.display)
        return false;
    void* xlib = SDL_LoadObject("libX11.so.6");
    if (!xlib)
        return false;
    using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
    const auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(xlib, "XQueryExtension"));
    bool gpu = query == nullptr;  // not known: let GL's own answer decide
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        gpu = gpu || query(wm.info.x11.display, extension, &opcode, &event, &error) != 0;
    }
    SDL_UnloadObject(xlib);
    return !gpu;
#else
    (void)window;
    return false;
#endif
}

// SDL's software renderer on the window's own framebuffer (X's shared memory image), not on a
// GL texture standing in for it.
inline SDL_Renderer* createFramebufferRenderer(SDL_Window* window)
{
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Null with SDL's error set when no renderer can draw in the window.
inline SDL_Renderer* createWindowRenderer(SDL_Window* window)
{
    const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (!chosen && displayOffersNoGpu(window))
        return createFramebufferRenderer(window);
    SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (accelerated && (chosen || !drawsWithSoftwareGl(accelerated)))
        return accelerated;
    if (!accelerated)
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_DestroyRenderer(accelerated);
    return createFramebufferRenderer(window);
}

}  // namespace sdlfront
