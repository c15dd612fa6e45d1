#include "render/png_file.h"

#include "common/output_file.h"
#include "common/printable.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace render {

namespace {

// libpng reports a failure by a long jump; what it said is kept here for the exception.
struct PngFailure {
    char reason[200] = "";
};

void onError(png_structp png, png_const_charp message)
{
    // libpng says only "Write Error" where the system said why.
    auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
    std::snprintf(failure->reason, sizeof failure->reason, "%s", errno != 0 ? std::strerror(errno) : message);
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// The encoding alone, free of objects with destructors so that libpng's long jump skips none.
bool encode(std::FILE* file, int width, int height, int channels, const PngRows& rows, PngFailure& failure)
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
    for (int y = 0; y < height; ++y) {
        // Waiting for a row may leave errno set, which onError would take for the reason.
        const int seen = errno;
        const std::uint8_t* row = rows(y);
        errno = seen;
        if (!row) {
            png_destroy_write_struct(&png, &info);
            std::snprintf(failure.reason, sizeof failure.reason, "the picture was not finished");
            return false;
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

void writePng(const std::string& path, int width, int height, int channels, const PngRows& rows)
{
    // A picture streams, so a pipe that someone reads takes it as well as a file or a device.
    common::OutputFile output(path, "the screenshot " + common::printable(path), common::OutputFile::Pipes::taken);
    const int fd = dup(output.descriptor());
    std::FILE* file = fd < 0 ? nullptr : fdopen(fd, "wb");
    if (!file) {
        if (fd >= 0)
            close(fd);
        output.fail(std::strerror(errno));
    }
    PngFailure failure;
    errno = 0;
    const bool encoded = encode(file, width, height, channels, rows, failure);
    const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
    const std::string flushError = common::lastError("a write failed");
    errno = 0;
    const bool closed = std::fclose(file) == 0;
    const std::string closeError = common::lastError("a write failed");
    if (!encoded)
        output.fail(failure.reason);
    if (!flushed || !closed)
        output.fail(flushed ? closeError : flushError);
    output.keep();
}

// The rows of a picture that is whole.
PngRows rowsOf(const std::uint8_t* pixels, int width, int channels)
{
    const std::size_t stride = static_cast<std::size_t>(width) * channels;
    return [pixels, stride](int y) { return pixels + static_cast<std::size_t>(y) * stride; };
}

}  // namespace

void writeRgbPng(const std::string& path, int width, int height, const std::uint8_t* rgb)
{
    writePng(path, width, height, 3, rowsOf(rgb, width, 3));
}

void writeRgbPng(const std::string& path, int width, int height, const PngRows& rows)
{
    writePng(path, width, height, 3, rows);
}

void writeRgbaPng(const std::string& path, int width, int height, const std::uint8_t* rgba)
{
    writePng(path, width, height, 4, rowsOf(rgba, width, 4));
}

}  // namespace render
