// The pixels of a surface that SDL's software renderer draws on, written directly: a colour
// put on a pixel, or on a run of them, over what is there at an opacity, as SDL blends a surface
// with an alpha channel onto another (each channel moves from the old value towards the new one
// by alpha / 256; opaque replaces, transparent leaves alone). Only surfaces of 4 bytes a pixel
// with a byte for each channel are taken. The surface may hold only some rows of the output it
// stands for (a band of a picture drawn a few rows at a time): rows are numbered as the
// output's, the surface's first row being row `top`.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace render {

class SurfacePixels {
public:
    // Whether the surface's pixels can be written as this class writes them, without locking.
    static bool suits(const SDL_Surface* surface)
    {
        if (!surface || !surface->pixels || SDL_MUSTLOCK(surface))
            return false;
        const SDL_PixelFormat& f = *surface->format;
        return f.BytesPerPixel == 4 && f.Rloss == 0 && f.Gloss == 0 && f.Bloss == 0 && f.Rshift % 8 == 0 &&
               f.Gshift % 8 == 0 && f.Bshift % 8 == 0;
    }

    // The surface must suit.
    explicit SurfacePixels(SDL_Surface* surface, int top = 0)
        : pixels_(static_cast<std::uint8_t*>(surface->pixels)), pitch_(surface->pitch), top_(top), width_(surface->w),
          height_(surface->h), rShift_(surface->format->Rshift), gShift_(surface->format->Gshift),
          bShift_(surface->format->Bshift), opaque_(surface->format->Amask)
    {
    }

    // The output's pixels that the surface holds.
    SDL_Rect area() const { return {0, top_, width_, height_}; }

    // The colour's red, green and blue as the surface holds them, its alpha channel (if any) full.
    std::uint32_t map(std::uint8_t r, std::uint8_t g, std::uint8_t b) const
    {
        return std::uint32_t{r} << rShift_ | std::uint32_t{g} << gShift_ | std::uint32_t{b} << bShift_ | opaque_;
    }

    std::uint32_t* row(int y) const
    {
        return reinterpret_cast<std::uint32_t*>(pixels_ + static_cast<std::ptrdiff_t>(y - top_) * pitch_);
    }

    // `colour` (mapped) at `alpha` over the pixel.
    static void blend(std::uint32_t& pixel, std::uint32_t colour, std::uint32_t alpha)
    {
        if (alpha == 0)
            return;
        if (alpha >= 255) {
            pixel = colour;
            return;
        }
        pixel = mix(pixel, Weighted(colour, alpha));
    }

    // `colour` at `alpha` over pixels from..to-1 of row y.
    void blendRun(int y, int from, int to, std::uint32_t colour, std::uint32_t alpha) const
    {
        std::uint32_t* p = row(y);
        if (alpha >= 255) {
            std::fill(p + from, p + to, colour);
            return;
        }
        if (alpha == 0)
            return;
        const Weighted source(colour, alpha);
        for (int x = from; x < to; ++x)
            p[x] = mix(p[x], source);
    }

    // colours[x - from] at `alpha` over pixels from..to-1 of row y.
    void blendRun(int y, int from, int to, const std::uint32_t* colours, std::uint32_t alpha) const
    {
        std::uint32_t* p = row(y);
        if (alpha >= 255) {
            std::copy(colours, colours + (to - from), p + from);
            return;
        }
        for (int x = from; x < to; ++x)
            p[x] = mix(p[x], Weighted(colours[x - from], alpha));
    }

private:
    // A colour's channels already multiplied by alpha, two at a time (bytes 0 and 2, bytes 1 and
    // 3, each in 16 bits), and what the old value is multiplied by.
    struct Weighted {
        Weighted(std::uint32_t colour, std::uint32_t alpha)
            : evenBytes((colour & 0x00ff00ffu) * alpha), oddBytes((colour >> 8 & 0x00ff00ffu) * alpha),
              keep(256 - alpha)
        {
        }
        std::uint32_t evenBytes, oddBytes, keep;
    };

    // Each channel (old * (256 - alpha) + new * alpha) / 256: no half can carry into the next,
    // since 255 * 256 fits in 16 bits.
    static std::uint32_t mix(std::uint32_t pixel, const Weighted& source)
    {
        const std::uint32_t even = ((pixel & 0x00ff00ffu) * source.keep + source.evenBytes) >> 8 & 0x00ff00ffu;
        const std::uint32_t odd = ((pixel >> 8 & 0x00ff00ffu) * source.keep + source.oddBytes) & 0xff00ff00u;
        return even | odd;
    }

    std::uint8_t* pixels_;
    int pitch_;
    int top_;
    int width_, height_;
    int rShift_, gShift_, bShift_;
    std::uint32_t opaque_;  // the alpha channel's mask: the surface's own alpha stays full
};

}  // namespace render
