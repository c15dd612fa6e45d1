// A renderer drawing in software onto a surface of a chosen size, and its pixels read back.
#pragma once

#include "render/renderer.h"
#include "render/sdl_handles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace sdl_test {

// Channels are plain ints, so near() can subtract them without wrapping below zero.
struct Rgb {
    int r = 0, g = 0, b = 0;
    static Rgb of(std::uint32_t rgb)
    {
        // Takes 0xRRGGBB: 0x336699 gives 51, 102, 153.
        return {static_cast<int>(rgb >> 16 & 0xff), static_cast<int>(rgb >> 8 & 0xff), static_cast<int>(rgb & 0xff)};
    }
    // Within `tolerance` in each channel.
    bool near(Rgb o, int tolerance) const
    {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
    }
    // The plain mean, rounded down, with no weighting by channel: pure red at 255 counts as 85.
    int brightness() const { return (r + g + b) / 3; }
};

inline std::ostream& operator<<(std::ostream& out, Rgb c)
{
    return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// The colour of pixel (x, y) of a surface in any 32-bit format.
inline Rgb pixelOf(SDL_Surface* surface, int x, int y)
{
    // Rows are stepped by pitch in bytes, since a surface may pad its rows beyond width times
    // pixel size.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    std::uint32_t value = 0;
    std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    std::uint8_t r = 0, g = 0, b = 0;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return {r, g, b};
}

// The members are destroyed in reverse order: the renderer, then the SDL renderer, then the
// surface it draws on. Reordering the declarations would free something still in use.
class SoftwareOutput {
public:
    SoftwareOutput(int width, int height, render::CanvasSize canvas,
                   std::optional<render::DrawPath> path = std::nullopt)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
          target_(surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr)
    {
        // Covers both failures, because target_ is also null when the surface could not be made.
        if (!target_)
            throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
        renderer_.emplace(target_.get(), ESCAPE_FONT_PATH, canvas, path, surface_.get());
    }

    render::Renderer& renderer() { return *renderer_; }
    SDL_Surface* surface() { return surface_.get(); }
    SDL_Renderer* target() { return target_.get(); }

    void draw(const std::vector<components::OverlayItem>& overlays, const engine::DisplayList& shown = {},
              const engine::TextField* focused = nullptr)
    {
        renderer_->draw(shown, focused, overlays);
        // SDL may queue drawing commands; without the flush, pixel() could read the surface before
        // they have been carried out.
        SDL_RenderFlush(target_.get());
    }

    // Coordinates are not checked: x has to be from 0 to width() - 1 and y from 0 to height() - 1.
    Rgb pixel(int x, int y) const { return pixelOf(surface_.get(), x, y); }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

private:
    render::SurfacePtr surface_;
    render::RendererPtr target_;
    std::optional<render::Renderer> renderer_;
};

}  // namespace sdl_test

namespace sdl_test {

// Where the pixels brighter than a threshold lie in an output, and how bright the brightest is.
struct Ink {
    // The starting values lose to the first pixel that counts, in both min and max. Until then the
    // sizes and centres mean nothing, so any() has to be asked first.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive; right < 0 when none
    int brightest = 0;
    bool any() const { return right >= 0; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    // The 1 takes in the full width of the last pixel: columns 10 to 13 are 4 wide and centre on
    // 12.0.
    double centreX() const { return (left + right + 1) / 2.0; }
    double centreY() const { return (top + bottom + 1) / 2.0; }
};

inline std::ostream& operator<<(std::ostream& out, const Ink& ink)
{
    return out << "ink [" << ink.left << ".." << ink.right << "] x [" << ink.top << ".." << ink.bottom
               << "], brightest " << ink.brightest;
}

inline Ink inkOf(const SoftwareOutput& output, int threshold = 60)
{
    Ink ink;
    for (int y = 0; y < output.height(); ++y) {
        for (int x = 0; x < output.width(); ++x) {
            const int b = output.pixel(x, y).brightness();
            // Recorded before the threshold check, so a failed test can still print how bright an
            // output without ink was. The check is strict: at a threshold of 60, a brightness of
            // 60 does not count and 61 does.
            ink.brightest = std::max(ink.brightest, b);
            if (b <= threshold)
                continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

}  // namespace sdl_test
