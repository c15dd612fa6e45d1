// The artwork file's schema: which fields its objects have and what they mean, read out of a
// parsed document into the model with the JSON field kit. Formats 1 and 2 are read; 2 brings
// polygons, lines, radii and gradients.
#pragma once

#include "artwork/artwork.h"
#include "artwork/json_fields.h"

namespace artwork {

// Reads the model out of the document. It reads every value of a document that it accepts, so
// that a document it accepts has no object that gives a key twice and nests no deeper than the
// format does. Throws ArtworkError for the first fault it finds.
Artwork readArtwork(json::element document, const json::Where& top);

}  // namespace artwork
