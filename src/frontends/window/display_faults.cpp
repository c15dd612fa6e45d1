#include "frontends/window/display_faults.h"

#include "frontends/exit_codes.h"

#include <SDL.h>

#include <cstdio>
#include <string>
#include <utility>

#ifdef ESCAPE_HAS_X11
#include "frontends/window/xlib_calls.h"
#endif

#include <unistd.h>

namespace sdlfront {

namespace {

std::function<void()>& lastWordsKept()
{
    static std::function<void()> kept;
    return kept;
}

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

int connectionLost(Display*) { endWith("lost the connection to the display"); }

int requestFailed(Display* display, XErrorEvent* error)
{
    if (error->error_code == BadWindow || error->error_code == BadDrawable)
        endWith("the window was destroyed from outside the game");
    char described[256] = "";
    xlibCalls()->getErrorText(display, error->error_code, described, sizeof described);
    endWith(std::string("the display refused a request: ") + described);
}
#endif

}  // namespace

void handleDisplayFaults(std::function<void()> lastWords)
{
    lastWordsKept() = std::move(lastWords);
#ifdef ESCAPE_HAS_X11
    if (const XlibCalls* xlib = xlibCalls(); xlib && lastWordsKept()) {
        xlib->setIOErrorHandler(connectionLost);
        xlib->setErrorHandler(requestFailed);
    }
#endif
}

}  // namespace sdlfront
