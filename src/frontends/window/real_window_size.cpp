/*
 * Asks the X server itself for the window's size, by way of xlibCalls; built without X11 support,
 * it answers none.
 */
#include "frontends/window/real_window_size.h"

#ifdef ESCAPE_HAS_X11
#include "frontends/window/xlib_calls.h"

#include <SDL_syswm.h>
#endif

namespace sdlfront {

std::optional<WindowSize> realWindowSize([[maybe_unused]] SDL_Window* window)
{
#ifdef ESCAPE_HAS_X11
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo needs the version filled in beforehand and fails without it.
    SDL_VERSION(&info.version);
    const XlibCalls* xlib = xlibCalls();
    if (!xlib || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    XWindowAttributes attributes{};
    // Xlib answers 0 when the query fails.
    if (xlib->getWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0)
        return std::nullopt;
    return WindowSize{attributes.width, attributes.height};
#else
    return std::nullopt;
#endif
}

}  // namespace sdlfront
