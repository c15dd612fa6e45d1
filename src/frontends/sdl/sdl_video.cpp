#include "frontends/sdl/sdl_video.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace sdlfront {

namespace {

// The drivers that can show a window to someone, in SDL's order of preference. SDL would fall
// back on its offscreen driver, a window that nobody sees; a driver named in SDL_VIDEODRIVER is
// taken as asked.
std::string visibleDrivers()
{
    std::string list;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view name = SDL_GetVideoDriver(i);
        if (name == "offscreen" || name == "dummy")
            continue;
        // Without its variable these would only try a default server and complain about it.
        if ((name == "x11" && !std::getenv("DISPLAY")) || (name == "wayland" && !std::getenv("WAYLAND_DISPLAY")))
            continue;
        list += (list.empty() ? "" : ",") + std::string(name);
    }
    return list;
}

}  // namespace

std::optional<std::string> startVideo()
{
    // On a phone, Back comes to the game as SDL_SCANCODE_AC_BACK instead of closing the app: the
    // game decides what Back does.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    const bool asked = std::getenv("SDL_VIDEODRIVER") != nullptr;
    const std::string drivers = visibleDrivers();
    const bool noServer = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
    if (!asked && drivers.empty())
        return std::string("neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (!asked)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return noServer && !asked ? std::string("neither DISPLAY nor WAYLAND_DISPLAY is set") : std::string(SDL_GetError());
    return std::nullopt;
}

}  // namespace sdlfront
