#include "frontends/window/sdl_video.h"

#include "frontends/window/display_faults.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace sdlfront {

namespace {

struct Drivers {
    std::string list;            // comma-separated, for SDL_HINT_VIDEODRIVER
    bool serverLeftOut = false;  // x11 or wayland was left out for want of its variable
};

// The drivers that can show a window to someone, in SDL's order of preference. SDL would fall
// back on its offscreen driver, a window that nobody sees; a driver named in SDL_VIDEODRIVER is
// taken as asked.
Drivers visibleDrivers()
{
    Drivers drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view name = SDL_GetVideoDriver(i);
        if (name == "offscreen" || name == "dummy")
            continue;
        // Without its variable these would only try a default server and complain about it.
        if ((name == "x11" && !std::getenv("DISPLAY")) || (name == "wayland" && !std::getenv("WAYLAND_DISPLAY"))) {
            drivers.serverLeftOut = true;
            continue;
        }
        drivers.list += (drivers.list.empty() ? "" : ",") + std::string(name);
    }
    return drivers;
}

}  // namespace

std::optional<std::string> startVideo()
{
    // On a phone, Back comes to the game as SDL_SCANCODE_AC_BACK instead of closing the app: the
    // game decides what Back does.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // The window catches the stop signals itself (window_frontend.cpp), SIGHUP and SIGQUIT too.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool asked = std::getenv("SDL_VIDEODRIVER") != nullptr;
    const Drivers drivers = visibleDrivers();
    // Where a desktop has no display server named, that is the reason to give, rather than
    // SDL's list of the other drivers that failed.
    const bool noServer = !asked && drivers.serverLeftOut && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
    if (!asked && drivers.list.empty())
        return std::string(noServer ? "neither DISPLAY nor WAYLAND_DISPLAY is set" : "SDL has no video driver");
    if (!asked)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.list.c_str());
    handleDisplayFaultsPastSdl();
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return noServer ? std::string("neither DISPLAY nor WAYLAND_DISPLAY is set") : std::string(SDL_GetError());
    return std::nullopt;
}

void startGameControllers()
{
    // Without them (or their subsystem) keys and the pointer play.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace sdlfront
