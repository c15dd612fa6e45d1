// Colour arithmetic for the drawings: blends and shades.
#pragma once

#include <cstdint>

namespace art {

// From `a` at t = 0 to `b` at t = 1, channel by channel.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t);
inline std::uint32_t darker(std::uint32_t c, double by) { return mix(c, 0x000000, by); }
inline std::uint32_t lighter(std::uint32_t c, double by) { return mix(c, 0xffffff, by); }

}  // namespace art
