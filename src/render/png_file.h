// Writing a picture as a PNG file with libpng, tuned for speed over size: the lowest compression
// level and no row filters, which makes a screenshot a little larger and several times quicker.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace render {

// A picture's rows handed over top down as they are made: rowAt(y) gives row y (waiting for it
// if it is still being made), or null when the picture will not be finished.
using PngRows = std::function<const std::uint8_t*(int y)>;

// Writes width x height pixels of 8-bit RGB, rows top down and packed (3 * width bytes a row);
// throws std::runtime_error naming the path and the reason when the file cannot be written.
void writeRgbPng(const std::string& path, int width, int height, const std::uint8_t* rgb);
// The same for rows handed over one at a time; a row not given fails the write.
void writeRgbPng(const std::string& path, int width, int height, const PngRows& rows);
// The same for 8-bit RGBA, not premultiplied (4 * width bytes a row).
void writeRgbaPng(const std::string& path, int width, int height, const std::uint8_t* rgba);

}  // namespace render
