// Reads and checks an artwork file. A bad file never crashes: it gives an ArtworkError whose
// message names the file and, where they apply, the symbol, the frame and what is wrong.
#pragma once

#include "platform/artwork.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform {

class ArtworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file is read whole before it is parsed: past this size it is refused, before reading where
// the size is known and while reading where it is not (a pipe, a device), so that an endless or
// huge stream cannot use up memory.
inline constexpr std::uintmax_t kMaxArtworkBytes = 16u << 20;

Artwork loadArtworkFile(const std::string& path);
// Parses artwork from text; `origin` names the source in error messages.
Artwork parseArtwork(const std::string& text, const std::string& origin);

}  // namespace platform
