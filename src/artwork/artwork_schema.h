// The artwork file's schema: which fields its objects have and what they mean, read out of a
// parsed document into the model with the JSON field kit. Formats 1 and 2 are read; 2 brings
// polygons, lines, radii and gradients.
#pragma once

#include "artwork/artwork.h"
#include "artwork/json_fields.h"

#include <cstddef>
#include <string_view>

namespace artwork {

// A symbol's placements given one at a time, each valid until the next is asked for, so that a
// text read a piece at a time need not be parsed whole.
class PlacementSource {
public:
    virtual ~PlacementSource() = default;
    virtual std::size_t size() const = 0;
    virtual json::element next() = 0;
};

// The artwork's symbols given one at a time in the text's order: whether there is another, and
// then its name, its object (its "placements" left empty) and its placements; each valid until
// the next is asked for.
class SymbolSource {
public:
    virtual ~SymbolSource() = default;
    virtual bool next(std::string_view& name, json::element& symbol, PlacementSource*& placements) = 0;
};

// Reads the model out of the document. It reads every value of a document that it accepts, so
// that a document it accepts has no object that gives a key twice and nests no deeper than the
// format does. Throws ArtworkError for the first fault it finds.
Artwork readArtwork(json::element document, const json::Where& top);
// The same with the symbols from `symbols`, the document's own "symbols" an empty object.
Artwork readArtwork(json::element document, SymbolSource& symbols, const json::Where& top);

}  // namespace artwork
