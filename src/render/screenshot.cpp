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

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// A block's mean, each channel rounded to the nearest: (sum + 4) / 9.
constexpr std::uint32_t kBlockPixels = kSupersample * kSupersample;
constexpr std::uint32_t roundedMean(std::uint32_t sum) { return (sum + kBlockPixels / 2) / kBlockPixels; }

// The mean of the block of kSupersample x kSupersample pixels (RGB888) whose top left is `at`,
// in RGB888; red and blue are summed side by side in one word (each half stays below 2^16).
std::uint32_t blockMean(const std::uint32_t* at, std::size_t columns)
{
    std::uint32_t redBlue = 0, green = 0;
    for (int dy = 0; dy < kSupersample; ++dy)
        for (int dx = 0; dx < kSupersample; ++dx) {
            const std::uint32_t p = at[dy * columns + dx];
            redBlue += p & 0x00ff00ffu;
            green += p >> 8 & 0xffu;
        }
    return roundedMean(redBlue >> 16) << 16 | roundedMean(green) << 8 | roundedMean(redBlue & 0xffffu);
}

// An RGB888 pixel as the PNG's three bytes, red first.
void putPixel(std::uint8_t* out, std::uint32_t pixel)
{
    out[0] = static_cast<std::uint8_t>(pixel >> 16);
    out[1] = static_cast<std::uint8_t>(pixel >> 8);
    out[2] = static_cast<std::uint8_t>(pixel);
}

#if defined(__SSE2__)
// roundedMean of each 16-bit sum: multiplying by 2^16 / 9 rounded up and keeping the high half
// divides exactly by 9 for every sum below 2^15, and a block's is at most 9 x 255 + 4.
__m128i meanOfBlocks(__m128i sums)
{
    static_assert(kBlockPixels == 9);
    return _mm_mulhi_epu16(_mm_add_epi16(sums, _mm_set1_epi16(kBlockPixels / 2)), _mm_set1_epi16(7282));
}
#endif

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
    const int first = band * kBandRows, rows = std::min(kBandRows, height_ - first);
    const std::size_t columns = static_cast<std::size_t>(width_) * kSupersample;
    for (int y = 0; y < rows; ++y) {
        const std::uint32_t* top = bandPixels_.get() + static_cast<std::size_t>(y) * kSupersample * columns;
        std::uint8_t* out = rgb + static_cast<std::size_t>(y) * width_ * 3;
        int x = 0;
#if defined(__SSE2__)
        // Two pixels at a time: their six columns of each row, each channel widened to 16 bits
        // (a block's sum is at most 9 x 255), summed down, then across each block's three.
        const __m128i zero = _mm_setzero_si128();
        for (; x + 1 < width_; x += 2) {
            __m128i columns01 = zero, columns23 = zero, columns45 = zero;
            for (int dy = 0; dy < kSupersample; ++dy) {
                const std::uint32_t* at = top + dy * columns + static_cast<std::size_t>(x) * kSupersample;
                const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
                const __m128i two = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at + 4));
                columns01 = _mm_add_epi16(columns01, _mm_unpacklo_epi8(four, zero));
                columns23 = _mm_add_epi16(columns23, _mm_unpackhi_epi8(four, zero));
                columns45 = _mm_add_epi16(columns45, _mm_unpacklo_epi8(two, zero));
            }
            // (0 + 1 + 2, 3 + 4 + 5), each a pixel's four 16-bit channels.
            const __m128i sums =
                _mm_add_epi16(_mm_add_epi16(_mm_unpacklo_epi64(columns01, _mm_srli_si128(columns23, 8)),
                                            _mm_unpacklo_epi64(_mm_srli_si128(columns01, 8), columns45)),
                              _mm_unpacklo_epi64(columns23, _mm_srli_si128(columns45, 8)));
            const __m128i means = _mm_packus_epi16(meanOfBlocks(sums), zero);
            putPixel(out + 3 * x, static_cast<std::uint32_t>(_mm_cvtsi128_si32(means)));
            putPixel(out + 3 * x + 3, static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(means, 4))));
        }
#endif
        for (; x < width_; ++x)
            putPixel(out + 3 * x, blockMean(top + static_cast<std::size_t>(x) * kSupersample, columns));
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
