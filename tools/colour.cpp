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
        const auto channel =
            static_cast<std::uint32_t>(std::clamp(std::lround(from + (to - from) * t), 0L, 255L));
        out |= channel << shift;
    }
    return out;
}

double luminance(std::uint32_t rgb)
{
    const auto channel = [](std::uint32_t value) {
        const double c = static_cast<double>(value & 0xff) / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
}

double contrast(std::uint32_t a, std::uint32_t b)
{
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

}  // namespace art
