// Reads one of the game's files through SDL_RWops: on a desktop a file like any other, on a
// phone a file inside the app's assets folder, found by its path relative to that folder.
#pragma once

#include <cstdint>
#include <string>

namespace sdlfront {

// The whole file; throws platform::ArtworkError naming the file when it cannot be opened or
// read, or holds more than `mostBytes`.
std::string readAssetFile(const std::string& path, std::uintmax_t mostBytes);

}  // namespace sdlfront
