// The window front end: the game in a resizable SDL window, played with the mouse, fingers and
// keys, until the player closes it.
#pragma once

#include "frontends/window/window_options.h"

namespace sdlfront {

// Call startVideo() first (sdl_video.h). Plays until the window is closed or the player leaves
// by the quit dialog (kExitOk). Throws std::runtime_error, or artwork::ArtworkError, for
// what keeps the game from starting: the artwork, the window, the font.
int runWindow(const WindowOptions& options);

}  // namespace sdlfront
