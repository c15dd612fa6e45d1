// Reads one of the game's files through SDL_RWops: on a desktop a file like any other, on a
// phone a file inside the app's assets folder, found by its path relative to that folder.
#pragma once

#include <string>

namespace sdlfront {

// The whole artwork file; throws platform::ArtworkError naming the file when it cannot be opened
// or read, is no regular file, or holds more than platform::kMaxArtworkBytes.
std::string readArtworkAsset(const std::string& path);

}  // namespace sdlfront
