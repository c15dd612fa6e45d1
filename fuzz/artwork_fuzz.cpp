// Feeds arbitrary bytes to the artwork loader: it must answer with a loaded artwork or an
// ArtworkError, and never crash, hang or overflow.
#include "platform/artwork_loader.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        platform::parseArtwork(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    } catch (const platform::ArtworkError&) {
    }
    return 0;
}
