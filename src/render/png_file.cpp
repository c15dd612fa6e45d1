#include "render/png_file.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace render {

namespace {

// libpng reports a failure by a long jump; what it said is kept here for the exception.
struct PngFailure {
    char reason[200] = "";
};

void onError(png_structp png, png_const_charp message)
{
    auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
    std::snprintf(failure->reason, sizeof failure->reason, "%s", message);
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// The encoding alone, free of objects with destructors so that libpng's long jump skips none.
bool encode(std::FILE* file, int width, int height, int channels, const std::uint8_t* pixels, PngFailure& failure)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        std::snprintf(failure.reason, sizeof failure.reason, "out of memory");
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    const std::size_t stride = static_cast<std::size_t>(width) * channels;
    for (int y = 0; y < height; ++y)
        png_write_row(png, pixels + static_cast<std::size_t>(y) * stride);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

void writePng(const std::string& path, int width, int height, int channels, const std::uint8_t* pixels)
{
    // A plain file is written beside its place and moved there once whole, so that a failure
    // leaves no cut-off picture and an earlier one as it was; a device or a pipe is written as
    // it is, and never removed.
    struct stat existing {};
    const bool special = stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode);
    const std::string written = special ? path : path + ".partial-" + std::to_string(getpid());
    const auto fail = [&](const char* reason) {
        if (!special)
            std::remove(written.c_str());
        throw std::runtime_error("cannot write the screenshot " + path + ": " + reason);
    };
    std::FILE* file = std::fopen(written.c_str(), "wb");
    if (!file)
        fail(std::strerror(errno));
    PngFailure failure;
    const bool encoded = encode(file, width, height, channels, pixels, failure);
    const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
    const int flushError = errno;
    const bool closed = std::fclose(file) == 0;
    const int closeError = errno;
    if (!encoded)
        fail(failure.reason);
    if (!flushed || !closed)
        fail(std::strerror(flushed ? closeError : flushError));
    if (!special && std::rename(written.c_str(), path.c_str()) != 0)
        fail(std::strerror(errno));
}

}  // namespace

void writeRgbPng(const std::string& path, int width, int height, const std::uint8_t* rgb)
{
    writePng(path, width, height, 3, rgb);
}

void writeRgbaPng(const std::string& path, int width, int height, const std::uint8_t* rgba)
{
    writePng(path, width, height, 4, rgba);
}

}  // namespace render
