// Contrast between two colours (0xRRGGBB), as readability rules measure it: from 1:1 for equal
// colours to 21:1 for black on white.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace testing_colour {

inline double luminance(std::uint32_t rgb)
{
    const auto channel = [](std::uint32_t value) {
        const double c = static_cast<double>(value & 0xff) / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
}

inline double contrast(std::uint32_t ink, std::uint32_t fill)
{
    const double a = luminance(ink), b = luminance(fill);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace testing_colour
