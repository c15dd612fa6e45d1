/*
 * Blends two packed 24-bit colours, one 8-bit channel at a time.
 */
#include "colour.h"

#include <algorithm>
#include <cmath>

namespace art {

std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t)
{
    std::uint32_t out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        const double from = static_cast<double>((a >> shift) & 0xff);
        const double to = static_cast<double>((b >> shift) & 0xff);
        // The clamp keeps a t outside 0 to 1 from spilling into the neighbouring channel.
        const auto channel = static_cast<std::uint32_t>(std::clamp(std::lround(from + (to - from) * t), 0L, 255L));
        out |= channel << shift;
    }
    return out;
}

}  // namespace art
