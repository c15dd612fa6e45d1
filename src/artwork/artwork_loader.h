// Reads and checks an artwork file. A bad file never crashes: it gives an ArtworkError whose
// message names the file and, where they apply, the symbol, the frame and what is wrong.
#pragma once

#include "artwork/artwork.h"
#include "artwork/artwork_error.h"

#include <string>

namespace artwork {

// Reads the file as readArtworkFile does (a regular file only) and parses it.
Artwork loadArtworkFile(const std::string& path);
// Parses artwork from text; `origin` names the source in error messages. Given the text to
// keep, the loader frees it as soon as it is parsed, and the parsed document as the model is
// read out of it, so that the three are not held at once.
Artwork parseArtwork(const std::string& text, const std::string& origin);
Artwork parseArtwork(std::string&& text, const std::string& origin);

}  // namespace artwork
