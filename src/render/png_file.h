// Writing a picture as a PNG file with libpng, tuned for speed over size: the lowest compression
// level and no row filters, which makes a screenshot a little larger and several times quicker.
#pragma once

#include <cstdint>
#include <string>

namespace render {

// Writes width x height pixels of 8-bit RGB, rows top down and packed (3 * width bytes a row);
// throws std::runtime_error naming the path and the reason when the file cannot be written.
void writeRgbPng(const std::string& path, int width, int height, const std::uint8_t* rgb);
// The same for 8-bit RGBA, not premultiplied (4 * width bytes a row).
void writeRgbaPng(const std::string& path, int width, int height, const std::uint8_t* rgba);

}  // namespace render
