// The SDL renderer for a window, chosen by what will really draw, on any video driver. A GPU
// keeps SDL's accelerated renderer. Where the only GL is a software rasteriser (an X server that
// offers no direct rendering, as a virtual one; or Mesa's llvmpipe or softpipe, read from GL's
// renderer string) SDL's software renderer draws at a fraction of the CPU: straight into the
// window's framebuffer where the video driver has one (X11's shared memory image), else on the
// window's surface, which SDL shows through GL (Wayland has no framebuffer for SDL); GL's own
// renderer is the last resort. SDL_RENDER_DRIVER, when set, chooses instead, as SDL documents.
// Header only, so that bench/bare_window makes the same choice with SDL alone.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>
#include <string>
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

// A renderer made, and which one it is and why, for the trace: "software on the window's
// framebuffer (GL rasterises in software)".
struct WindowRenderer {
    SDL_Renderer* renderer = nullptr;
    std::string choice;
};

// Whether SDL's video driver gives a window a framebuffer of its own (X11's shared memory image;
// the dummy and offscreen drivers' memory), as SDL 2.26 does on no other driver of Linux.
inline bool videoHasFramebuffer()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver)
        return false;
    const std::string_view name(driver);
    return name == "x11" || name == "dummy" || name == "offscreen";
}

// SDL's software renderer on the window's own framebuffer (never a GL texture standing in for
// it), or on the window's surface as SDL makes it (through GL where it can).
inline SDL_Renderer* createSoftwareRenderer(SDL_Window* window, bool ownFramebuffer)
{
    if (ownFramebuffer)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    else
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Where GL only rasterises in software (`why`): the window's framebuffer, else its surface, else
// GL; each refusal is told in the choice. SDL settles once a run whether windows' surfaces go
// through GL, and a refused framebuffer would settle it against: so the framebuffer is tried only
// where the video driver has one, and the surface only where it has none.
inline WindowRenderer createSoftwareFirst(SDL_Window* window, std::string why)
{
    const bool framebuffer = videoHasFramebuffer();
    if (SDL_Renderer* software = createSoftwareRenderer(window, framebuffer))
        return {software,
                std::string(framebuffer ? "software on the window's framebuffer" : "software on the window's surface") +
                    " (" + why + ")"};
    why += std::string(framebuffer ? "; no framebuffer: " : "; no surface: ") + SDL_GetError();
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    return {SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED), "GL (" + why + ")"};
}

// Null renderer, with SDL's error set, when none can draw in the window.
inline WindowRenderer createWindowRenderer(SDL_Window* window)
{
    const auto named = [](SDL_Renderer* renderer) {
        SDL_RendererInfo info{};
        return SDL_GetRendererInfo(renderer, &info) == 0 ? std::string(info.name) : std::string("?");
    };
    // SDL itself goes on to the other renderers when the one named cannot draw.
    if (const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
        return {renderer, renderer ? named(renderer) + " (SDL_RENDER_DRIVER " + chosen + ")" : std::string()};
    }
    if (displayOffersNoGpu(window))
        return createSoftwareFirst(window, "the display offers no GPU");
    SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!accelerated)
        return createSoftwareFirst(window, std::string("no accelerated renderer: ") + SDL_GetError());
    if (!drawsWithSoftwareGl(accelerated))
        return {accelerated, named(accelerated) + " (a GPU)"};
    SDL_DestroyRenderer(accelerated);  // a window has one renderer at a time
    return createSoftwareFirst(window, "GL rasterises in software");
}

}  // namespace sdlfront
