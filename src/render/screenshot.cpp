#include "render/screenshot.h"

#include "render/png_file.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace render {

namespace {

// SDL's software renderer puts vertices on whole pixels and has no anti-aliasing of its own, so
// the screen is drawn this many times larger each way and each block of pixels averaged into one.
constexpr int kSupersample = 3;

// Each pixel of `rgb` (width x height, packed) the average of the block of kSupersample x
// kSupersample pixels of the RGB888 surface `from` over it. Red and blue are summed side by side
// in one word (a block's sum stays below 2^16 in each half), green beside them.
void shrink(const SDL_Surface& from, int width, int height, std::uint8_t* rgb)
{
    constexpr std::uint32_t count = kSupersample * kSupersample;
    auto mean = [](std::uint32_t sum) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* rows[kSupersample];
        for (int dy = 0; dy < kSupersample; ++dy)
            rows[dy] = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(from.pixels) +
                                                              (y * kSupersample + dy) * from.pitch);
        std::uint8_t* out = rgb + static_cast<std::size_t>(y) * width * 3;
        for (int x = 0; x < width; ++x) {
            std::uint32_t redBlue = 0, green = 0;
            for (const std::uint32_t* row : rows) {
                for (int dx = 0; dx < kSupersample; ++dx) {
                    const std::uint32_t p = row[x * kSupersample + dx];
                    redBlue += p & 0x00ff00ffu;
                    green += p >> 8 & 0xffu;
                }
            }
            out[3 * x] = mean(redBlue >> 16);
            out[3 * x + 1] = mean(green);
            out[3 * x + 2] = mean(redBlue & 0xffffu);
        }
    }
}

}  // namespace

Screenshooter::Screenshooter(std::string fontPath) : fontPath_(std::move(fontPath)) {}

Screenshooter::~Screenshooter() = default;

void Screenshooter::prepare(int width, int height, CanvasSize canvas)
{
    if (renderer_ && width == width_ && height == height_ && canvas.width == canvas_.width &&
        canvas.height == canvas_.height)
        return;
    renderer_.reset();
    software_.reset();
    large_.reset();
    const int largeWidth = width * kSupersample, largeHeight = height * kSupersample;
    const int pitch = largeWidth * 4;
    largePixels_ = LargePixels(static_cast<std::size_t>(pitch) * largeHeight);
    if (!largePixels_.data())
        throw std::runtime_error("cannot make a surface for the screenshot: out of memory");
    large_.reset(SDL_CreateRGBSurfaceWithFormatFrom(largePixels_.data(), largeWidth, largeHeight, 32, pitch,
                                                    SDL_PIXELFORMAT_RGB888));
    if (!large_)
        throw std::runtime_error(std::string("cannot make a surface for the screenshot: ") + SDL_GetError());
    software_.reset(SDL_CreateSoftwareRenderer(large_.get()));
    if (!software_)
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    renderer_ = std::make_unique<Renderer>(software_.get(), fontPath_, canvas, std::nullopt, large_.get());
    rgb_.assign(static_cast<std::size_t>(width) * height * 3, 0);
    width_ = width;
    height_ = height;
    canvas_ = canvas;
}

void Screenshooter::write(const std::string& pngPath, const engine::Stage& stage,
                          const std::vector<components::OverlayItem>& overlays, int width, int height)
{
    write(pngPath, stage.artwork(), stage.displayList(), stage.focusedField(), overlays, width, height);
}

const std::vector<std::uint8_t>& Screenshooter::draw(const artwork::Artwork& artwork, const engine::DisplayList& shown,
                                                     const engine::TextField* focused,
                                                     const std::vector<components::OverlayItem>& overlays, int width,
                                                     int height)
{
    prepare(width, height, {artwork.canvasWidth, artwork.canvasHeight});
    renderer_->draw(shown, focused, overlays);
    SDL_RenderPresent(software_.get());
    shrink(*large_, width, height, rgb_.data());
    return rgb_;
}

void Screenshooter::write(const std::string& pngPath, const artwork::Artwork& artwork, const engine::DisplayList& shown,
                          const engine::TextField* focused, const std::vector<components::OverlayItem>& overlays,
                          int width, int height)
{
    if (width <= 0 || height <= 0) {
        width = static_cast<int>(std::lround(artwork.canvasWidth));
        height = static_cast<int>(std::lround(artwork.canvasHeight));
    }
    writeRgbPng(pngPath, width, height, draw(artwork, shown, focused, overlays, width, height).data());
}

void writeScreenshot(const std::string& pngPath, const std::string& fontPath, const engine::Stage& stage,
                     const std::vector<components::OverlayItem>& overlays, int width, int height)
{
    Screenshooter(fontPath).write(pngPath, stage, overlays, width, height);
}

}  // namespace render
