/*
 * Throws with the text SDL_GetError holds at that moment, so call it right after the failure.
 */
#include "render/sdl_error.h"

#include <SDL.h>

#include <stdexcept>

namespace render {

void throwSdlError(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

}  // namespace render
