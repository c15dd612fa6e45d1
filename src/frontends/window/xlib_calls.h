// The few Xlib calls the window makes, taken from the Xlib that SDL's X11 video driver has
// loaded, so that the game itself needs no libX11 where it draws through another driver (a
// Wayland-only phone). Built only where Xlib's headers are (ESCAPE_HAS_X11).
#pragma once

#include <X11/Xlib.h>

namespace sdlfront {

struct XlibCalls {
    XIOErrorHandler (*setIOErrorHandler)(XIOErrorHandler);
    XErrorHandler (*setErrorHandler)(XErrorHandler);
    int (*getErrorText)(Display*, int, char*, int);
    Status (*getWindowAttributes)(Display*, Window, XWindowAttributes*);
};

// The calls, or null unless SDL draws through X11 (and its Xlib has them all).
const XlibCalls* xlibCalls();

}  // namespace sdlfront
