// Reads and checks an artwork file. A bad file never crashes: it gives an ArtworkError whose
// message names the file and, where they apply, the symbol, the frame and what is wrong.
#pragma once

#include "artwork/artwork.h"
#include "artwork/artwork_error.h"

#include <string>

namespace artwork {

// Reads the file as readArtworkFile does (a regular file only) and parses it.
Artwork loadArtworkFile(const std::string& path);
// Parses artwork from text; `origin` names the source in error messages. The text is parsed a
// piece at a time as the model is read out of it (artwork_pieces.h), so that its whole parse is
// never held beside the model; only a text that fails is parsed whole, to word the fault. Given
// the text to keep, the loader frees it as soon as it has been read.
Artwork parseArtwork(const std::string& text, const std::string& origin);
Artwork parseArtwork(std::string&& text, const std::string& origin);

}  // namespace artwork
