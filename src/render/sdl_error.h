// SDL reports failures through SDL_GetError; the front end turns them into exceptions that say
// what was being done.
#pragma once

#include <string>

namespace render {

// Throws std::runtime_error "WHAT: <SDL's reason>".
[[noreturn]] void throwSdlError(const std::string& what);

}  // namespace render
