// Checks that a loaded artwork can carry this game: the main scene long enough, every control
// that a frame's action binds placed on that frame, and every prop long enough for its animation.
// A file that loads but cannot carry the game gets the same clear message as a broken one.
#pragma once

#include "artwork/artwork.h"

#include <string>

namespace game {

// Throws artwork::ArtworkError naming the file, the symbol, the frame and what is missing.
void checkArtworkFitsGame(const artwork::Artwork& artwork, const std::string& path);

}  // namespace game
