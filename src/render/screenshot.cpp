#include "render/screenshot.h"

#include "render/cpu_placement.h"
#include "render/png_file.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

namespace render {

namespace {

// SDL's software renderer puts vertices on whole pixels and has no anti-aliasing of its own, so
// the screen is drawn this many times larger each way and each block of pixels averaged into one.
constexpr int kSupersample = 3;
// The picture's rows in a band: a band (16 x 3 rows of a 2160 pixel wide surface, 415 KB) stays
// in the cache while it is drawn and averaged down.
constexpr int kBandRows = 16;

// What a count of bands handed over holds when the other side will never go on: the drawing
// failed (kAbandoned), or the PNG's thread has stopped (kGone).
constexpr int kAbandoned = -1;
constexpr int kGone = INT_MAX;

// Waits until `count` passes `n`, or holds kAbandoned; gives what it holds then. While the other
// side runs on another CPU than this thread (`otherCpu`, when known), the wait spins, giving the
// CPU away at each turn to whatever else wants it: a thread that sleeps is woken onto the CPU of
// the thread that wakes it, where it waits its turn instead of working beside it.
int waitPast(const std::atomic<int>& count, int n, const std::atomic<int>* otherCpu = nullptr)
{
    int now = count.load(std::memory_order_acquire);
    while (now <= n && now != kAbandoned) {
        const int here = otherCpu ? currentCpu() : -1;
        if (here >= 0 && here != otherCpu->load(std::memory_order_relaxed))
            std::this_thread::yield();
        else
            count.wait(now, std::memory_order_acquire);
        now = count.load(std::memory_order_acquire);
    }
    return now;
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
    band_.reset();
    const int bandWidth = width * kSupersample, bandHeight = std::min(height, kBandRows) * kSupersample;
    // Left as they come: each band is cleared when it is drawn.
    bandPixels_ = std::make_unique_for_overwrite<std::uint32_t[]>(static_cast<std::size_t>(bandWidth) * bandHeight);
    band_.reset(SDL_CreateRGBSurfaceWithFormatFrom(bandPixels_.get(), bandWidth, bandHeight, 32, bandWidth * 4,
                                                   SDL_PIXELFORMAT_RGB888));
    if (!band_)
        throw std::runtime_error(std::string("cannot make a surface for the screenshot: ") + SDL_GetError());
    software_.reset(SDL_CreateSoftwareRenderer(band_.get()));
    if (!software_)
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    renderer_ = std::make_unique<Renderer>(software_.get(), fontPath_, canvas, DrawPath::Spans, band_.get());
    redBlueSums_.assign(static_cast<std::size_t>(bandWidth), 0);
    greenSums_.assign(static_cast<std::size_t>(bandWidth), 0);
    width_ = width;
    height_ = height;
    canvas_ = canvas;
}

void Screenshooter::drawBands(const engine::DisplayList& shown, const engine::TextField* focused,
                              const std::vector<components::OverlayItem>& overlays,
                              const std::function<void(int band)>& drawn)
{
    renderer_->drawInBands(shown, focused, overlays, width_ * kSupersample, height_ * kSupersample,
                           [&](int top) { drawn(top / (kBandRows * kSupersample)); });
}

void Screenshooter::shrinkBand(int band, std::uint8_t* rgb)
{
    // Each pixel the average of the block of kSupersample x kSupersample pixels (RGB888) over it:
    // first the block's columns summed down, red and blue side by side in one word (a block's
    // sum stays below 2^16 in each half) and green alone, then each block's three columns.
    constexpr std::uint32_t count = kSupersample * kSupersample;
    const auto mean = [](std::uint32_t sum) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
    const int first = band * kBandRows, rows = std::min(kBandRows, height_ - first);
    const int columns = width_ * kSupersample;
    std::uint32_t* redBlue = redBlueSums_.data();
    std::uint32_t* green = greenSums_.data();
    for (int y = 0; y < rows; ++y) {
        const std::uint32_t* top = bandPixels_.get() + static_cast<std::size_t>(y) * kSupersample * columns;
        for (int c = 0; c < columns; ++c) {
            std::uint32_t rb = 0, g = 0;
            for (int dy = 0; dy < kSupersample; ++dy) {
                const std::uint32_t p = top[dy * columns + c];
                rb += p & 0x00ff00ffu;
                g += p >> 8 & 0xffu;
            }
            redBlue[c] = rb;
            green[c] = g;
        }
        std::uint8_t* out = rgb + static_cast<std::size_t>(y) * width_ * 3;
        for (int x = 0; x < width_; ++x) {
            std::uint32_t rb = 0, g = 0;
            for (int dx = 0; dx < kSupersample; ++dx) {
                rb += redBlue[x * kSupersample + dx];
                g += green[x * kSupersample + dx];
            }
            out[3 * x] = mean(rb >> 16);
            out[3 * x + 1] = mean(g);
            out[3 * x + 2] = mean(rb & 0xffffu);
        }
    }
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
    const std::size_t bandBytes = static_cast<std::size_t>(width) * kBandRows * 3;
    rgb_.resize(static_cast<std::size_t>(width) * height * 3);
    drawBands(shown, focused, overlays, [&](int band) { shrinkBand(band, rgb_.data() + band * bandBytes); });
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
    // What cannot be drawn at all (a missing font) fails before the file is touched.
    prepare(width, height, {artwork.canvasWidth, artwork.canvasHeight});
    // Each band's rows, averaged down, go into the next of a few slots, where the PNG's thread
    // takes them; counted are the bands put in, and the bands taken (whose slots are free again).
    constexpr int kSlots = 16;
    const std::size_t stride = static_cast<std::size_t>(width) * 3, slotBytes = stride * kBandRows;
    std::vector<std::uint8_t> slots(slotBytes * kSlots);
    std::atomic<int> given{0}, taken{0};
    std::atomic<int> drawingCpu{currentCpu()};
    const PngRows rowAt = [&](int y) -> const std::uint8_t* {
        const int band = y / kBandRows;
        if (y % kBandRows == 0) {
            // Every row before this band's is compressed (libpng copies each row it is given).
            taken.store(band, std::memory_order_release);
            taken.notify_one();
            if (waitPast(given, band, &drawingCpu) == kAbandoned)
                return nullptr;
        }
        return slots.data() + (band % kSlots) * slotBytes + static_cast<std::size_t>(y % kBandRows) * stride;
    };
    std::future<void> png = std::async(std::launch::async, [&] {
        struct Stopped {
            std::atomic<int>& taken;
            ~Stopped()
            {
                taken.store(kGone, std::memory_order_release);
                taken.notify_one();
            }
        } stopped{taken};
        moveOffCpu(drawingCpu.load(std::memory_order_relaxed));
        writeRgbPng(pngPath, width, height, rowAt);
    });
    try {
        drawBands(shown, focused, overlays, [&](int band) {
            waitPast(taken, band - kSlots);  // the band that had the slot is compressed
            shrinkBand(band, slots.data() + (band % kSlots) * slotBytes);
            drawingCpu.store(currentCpu(), std::memory_order_relaxed);
            given.store(band + 1, std::memory_order_release);
            given.notify_one();
        });
    } catch (...) {
        given.store(kAbandoned, std::memory_order_release);
        given.notify_one();
        png.wait();
        throw;
    }
    png.get();
}

void writeScreenshot(const std::string& pngPath, const std::string& fontPath, const engine::Stage& stage,
                     const std::vector<components::OverlayItem>& overlays, int width, int height)
{
    Screenshooter(fontPath).write(pngPath, stage, overlays, width, height);
}

}  // namespace render
