// A PNG file read back into an SDL surface (RGB888), through libpng's simplified reader: what a
// screenshot test checks the pixels of.
#pragma once

#include "render/sdl_handles.h"

#include <png.h>

#include <string>

namespace sdl_test {

// The picture, or a null surface with `error` set when the file is not a PNG that reads.
inline render::SurfacePtr readPng(const std::string& path, std::string& error)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = image.message;
        return nullptr;
    }
    image.format = PNG_FORMAT_BGRA;  // the bytes of RGB888 on a little-endian machine
    render::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(image.width), static_cast<int>(image.height), 32, SDL_PIXELFORMAT_RGB888));
    if (!surface || !png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
        error = surface ? image.message : SDL_GetError();
        png_image_free(&image);
        return nullptr;
    }
    return surface;
}

}  // namespace sdl_test
