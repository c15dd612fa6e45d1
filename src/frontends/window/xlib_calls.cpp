/*
 * Looks up Xlib functions by name at run time and keeps them, all or none, in one table shared by
 * its callers.
 */
#include "frontends/window/xlib_calls.h"

#include <SDL.h>

#include <cstring>
#include <optional>

namespace sdlfront {

namespace {

// Function is deduced from the field passed in, so the cast follows that field's declared type.
template <typename Function>
bool load(void* library, const char* name, Function& into)
{
    into = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return into != nullptr;
}

std::optional<XlibCalls> loadCalls()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0)
        return std::nullopt;
    // Already loaded by SDL: this only finds it, and the handle is kept for the whole run.
    void* xlib = SDL_LoadObject("libX11.so.6");
    XlibCalls calls{};
    // Stops at the first name not found and drops the partly filled table.
    if (!xlib || !load(xlib, "XSetIOErrorHandler", calls.setIOErrorHandler) ||
        !load(xlib, "XSetErrorHandler", calls.setErrorHandler) || !load(xlib, "XGetErrorText", calls.getErrorText) ||
        !load(xlib, "XGetWindowAttributes", calls.getWindowAttributes))
        return std::nullopt;
    return calls;
}

}  // namespace

const XlibCalls* xlibCalls()
{
    // Runs once, and an empty result is kept too: a first call before SDL's video has started
    // gives null for good.
    static const std::optional<XlibCalls> calls = loadCalls();
    return calls ? &*calls : nullptr;
}

}  // namespace sdlfront
