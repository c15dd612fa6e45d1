// Reads one of the game's files through SDL_RWops: on a desktop a file like any other, on a
// phone a file inside the app's assets folder, found by its path relative to that folder.
#pragma once

#include "artwork/artwork.h"

#include <future>
#include <memory>
#include <string>

namespace sdlfront {

using ArtworkLoading = std::shared_future<std::shared_ptr<const artwork::Artwork>>;

// The whole artwork file; throws artwork::ArtworkError naming the file when it cannot be opened
// or read, is no regular file, or holds more than artwork::kMaxArtworkBytes.
std::string readArtworkAsset(const std::string& path);

// The artwork read and loaded on a thread of its own while the caller goes on: SDL starting its
// video waits on the display server for much of its time. On a phone (where the file is read
// through SDL) and in a page it is loaded when it is first asked for. Its get() throws what
// loading threw.
ArtworkLoading loadArtworkAsset(const std::string& path);

}  // namespace sdlfront
