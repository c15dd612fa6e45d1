// The size the display server really gives the window, where SDL can be wrong about it: on an X
// server without a window manager a switch to full screen is never granted, yet SDL takes the
// window to be as large as the screen, and after the switch back keeps thinking so.
#pragma once

#include "frontends/window/window_options.h"

#include <SDL_video.h>

#include <optional>

namespace sdlfront {

// The window's size as the display server has it; none where that cannot be asked (another
// video driver than X11).
std::optional<WindowSize> realWindowSize(SDL_Window* window);

}  // namespace sdlfront
