#include "render/screenshot.h"

#include "render/renderer.h"
#include "render/sdl_handles.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace sdlfront {

namespace {

// SDL's software renderer puts vertices on whole pixels and has no anti-aliasing of its own, so
// the screen is drawn this many times larger each way and each block of pixels averaged into one.
constexpr int kSupersample = 3;

SurfacePtr makeSurface(int width, int height)
{
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    if (!surface)
        throw std::runtime_error(std::string("cannot make a surface for the screenshot: ") + SDL_GetError());
    return surface;
}

// Each pixel of `to` the average of the block of `factor` x `factor` pixels of `from` over it.
void shrink(const SDL_Surface& from, SDL_Surface& to, int factor)
{
    const int count = factor * factor;
    for (int y = 0; y < to.h; ++y) {
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(to.pixels) + y * to.pitch);
        for (int x = 0; x < to.w; ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < factor; ++dy) {
                const auto* row = static_cast<const std::uint8_t*>(from.pixels) + (y * factor + dy) * from.pitch;
                for (int dx = 0; dx < factor; ++dx) {
                    std::uint32_t p = 0;
                    std::memcpy(&p, row + (x * factor + dx) * 4, 4);
                    r += static_cast<int>(p >> 16 & 0xff);
                    g += static_cast<int>(p >> 8 & 0xff);
                    b += static_cast<int>(p & 0xff);
                }
            }
            auto mean = [count](int sum) { return static_cast<std::uint32_t>((sum + count / 2) / count); };
            out[x] = mean(r) << 16 | mean(g) << 8 | mean(b);  // both surfaces are RGB888
        }
    }
}

}  // namespace

void writeScreenshot(const std::string& pngPath, const std::string& fontPath, const platform::Stage& stage,
                     const std::vector<components::OverlayItem>& overlays, int width, int height)
{
    const platform::Artwork& artwork = stage.artwork();
    if (width <= 0 || height <= 0) {
        width = static_cast<int>(std::lround(artwork.canvasWidth));
        height = static_cast<int>(std::lround(artwork.canvasHeight));
    }
    SurfacePtr large = makeSurface(width * kSupersample, height * kSupersample);
    RendererPtr software(SDL_CreateSoftwareRenderer(large.get()));
    if (!software)
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    {
        Renderer renderer(software.get(), fontPath, {artwork.canvasWidth, artwork.canvasHeight});
        renderer.draw(stage.displayList(), stage.focusedField(), overlays);
        SDL_RenderPresent(software.get());
    }
    SurfacePtr shot = makeSurface(width, height);
    shrink(*large, *shot, kSupersample);
    if (IMG_SavePNG(shot.get(), pngPath.c_str()) != 0)
        throw std::runtime_error("cannot write the screenshot " + pngPath + ": " + IMG_GetError());
}

}  // namespace sdlfront
