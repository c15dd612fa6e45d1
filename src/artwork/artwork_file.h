// Reads an artwork file whole, refusing what is not a plain file before it can block or flood:
// a FIFO with no writer would hold open() for ever, a device could stream without end.
#pragma once

#include "artwork/artwork_error.h"

#include <cstdint>
#include <string>

namespace artwork {

// The file is read whole before it is parsed: past this size it is refused, by its size before
// reading and again while reading, so that a huge file cannot use up memory.
inline constexpr std::uintmax_t kMaxArtworkBytes = 16u << 20;

// The file's bytes. Opened without blocking and refused unless it is a regular file; refused
// by its size before it is read, and again while reading should it grow past the limit
// (kMaxArtworkBytes). Throws ArtworkError naming the file and what is wrong.
std::string readArtworkFile(const std::string& path);

}  // namespace artwork
