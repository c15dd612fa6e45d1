#include "frontends/window/display_faults.h"

#include "frontends/exit_codes.h"

#include <SDL.h>

#include <cstdio>
#include <string>
#include <utility>

#ifdef ESCAPE_HAS_X11
#include "frontends/window/xlib_calls.h"

#include <cstdlib>
#include <cstring>
#endif

#include <unistd.h>

namespace sdlfront {

namespace {

std::function<void()>& lastWordsKept()
{
    static std::function<void()> kept;
    return kept;
}

bool windowGoing = false;  // the session has ended by itself; the window is going

#ifdef ESCAPE_HAS_X11
// Runs the last words once (a fault while they run ends at once), then the line and the exit.
[[noreturn]] void endWith(const std::string& line)
{
    static bool ending = false;
    if (!ending) {
        ending = true;
        if (lastWordsKept())
            lastWordsKept()();
    }
    std::fflush(stdout);
    const std::string text = "escape: " + line + "\n";
    [[maybe_unused]] const auto wrote = write(STDERR_FILENO, text.data(), text.size());
    _exit(frontends::kExitFailed);  // no destructors: they would talk to the display that is gone
}

int connectionLost(Display*)
{
    if (windowGoing) {
        std::fflush(stdout);
        _exit(frontends::kExitOk);  // what the game had to do is done
    }
    endWith("lost the connection to the display");
}

int requestFailed(Display* failedOn, XErrorEvent* error)
{
    const bool aboutAWindow = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (aboutAWindow && windowGoing)
        return 0;
    if (aboutAWindow)
        endWith("the window was destroyed from outside the game");
    char described[256] = "";
    xlibCalls()->getErrorText(failedOn, error->error_code, described, sizeof described);
    endWith(std::string("the display refused a request: ") + described);
}
#endif

}  // namespace

void handleDisplayFaultsPastSdl()
{
#ifdef ESCAPE_HAS_X11
    // The Xlib that SDL's X11 driver is about to load, loaded first; absent (a Wayland-only
    // phone), there is nothing to hear. The handle is kept for the whole run.
    if (std::getenv("SDL_VIDEODRIVER") && std::strcmp(std::getenv("SDL_VIDEODRIVER"), "x11") != 0)
        return;
    void* xlib = SDL_LoadObject("libX11.so.6");
    if (!xlib)
        return;
    const auto setIOErrorHandler =
        reinterpret_cast<XIOErrorHandler (*)(XIOErrorHandler)>(SDL_LoadFunction(xlib, "XSetIOErrorHandler"));
    const auto setErrorHandler =
        reinterpret_cast<XErrorHandler (*)(XErrorHandler)>(SDL_LoadFunction(xlib, "XSetErrorHandler"));
    if (setIOErrorHandler && setErrorHandler) {
        setIOErrorHandler(connectionLost);
        setErrorHandler(requestFailed);
    }
#endif
}

void handleDisplayFaults(std::function<void()> lastWords)
{
    lastWordsKept() = std::move(lastWords);
    windowGoing = false;
#ifdef ESCAPE_HAS_X11
    if (const XlibCalls* xlib = xlibCalls(); xlib && lastWordsKept()) {
        xlib->setIOErrorHandler(connectionLost);
        xlib->setErrorHandler(requestFailed);
    }
#endif
}

void windowEnding()
{
    lastWordsKept() = {};
    windowGoing = true;
}

}  // namespace sdlfront
