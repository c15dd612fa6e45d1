// Writes artwork in the file format that the loader reads (see artwork/artwork.h): the same
// artwork always gives the same text, one placement a line.
#pragma once

#include "artwork/artwork.h"

#include <string>

namespace art {

std::string artworkJson(const artwork::Artwork& artwork);

}  // namespace art
