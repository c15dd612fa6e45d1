/*
 * Joins the caller's words and SDL's last error into one exception.
 */
#include "render/sdl_error.h"

#include <SDL.h>

#include <stdexcept>

namespace sdlfront {

void throwSdlError(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

}  // namespace sdlfront
