// Reads the artwork out of its text a piece at a time: the text's outline is found by scanning
// it (json_outline.h), the top level and each symbol are parsed without their symbols and
// placements, and the placements a few kilobytes at a time into storage that is used again.
// What is held at once is the text, the model and one piece's parse, instead of the whole
// text's parse beside the model: a parse costs several times the text it reads.
#pragma once

#include "artwork/artwork.h"
#include "artwork/json_fields.h"

#include <optional>
#include <string_view>

namespace artwork {

// The artwork, or nothing where the outline cannot tell, a piece is not JSON or the reader
// finds a fault: each of those is left to the reading of the whole parsed text, which words
// what is wrong. What it gives is what that reading would give.
std::optional<Artwork> readArtworkInPieces(std::string_view text, const json::Where& top);

}  // namespace artwork
