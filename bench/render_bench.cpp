// What drawing costs: each screen of bench_screens.h drawn at 720 x 1280 on SDL's software
// renderer (its text already in textures), the digest that lets an unchanged frame be skipped,
// and a whole screenshot of the title with its PNG written.
#include "bench_screens.h"

#include "render/frame_digest.h"
#include "render/renderer.h"
#include "render/screenshot.h"
#include "render/sdl_handles.h"
#include "render/span_fill.h"
#include "render/surface_pixels.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// The rows prepare what they need once and time only the step they repeat: digesting a display
// list, drawing it, drawing its shapes alone, or writing a screenshot. Both drawing rows paint one
// fixed list onto a 720 x 1280 surface in memory, so they need no window, and they are registered
// for every screen while the program's statics are initialised. The digest and screenshot rows use
// only the first screen.
void BM_FrameDigestOfTheTitle(benchmark::State& state)
{
    auto session = bench::makeSession();
    bench::screens().front().reach(session);
    const engine::DisplayList shown = session.stage().displayList();
    for (auto _ : state)
        benchmark::DoNotOptimize(render::frameDigest(shown, nullptr, {}, 720, 1280));
}
BENCHMARK(BM_FrameDigestOfTheTitle);

void drawInSoftware(benchmark::State& state, const bench::Screen& screen)
{
    auto session = bench::makeSession();
    screen.reach(session);
    const engine::DisplayList shown = session.stage().displayList();
    // The software renderer draws into this surface without owning it, so the surface is declared
    // first and is destroyed last.
    render::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGB888));
    render::RendererPtr target(SDL_CreateSoftwareRenderer(surface.get()));
    render::Renderer renderer(target.get(), ESCAPE_FONT_PATH, {720, 1280}, std::nullopt, surface.get());
    for (auto _ : state) {
        renderer.draw(shown, nullptr, {});
        // SDL queues drawing commands; flushing makes their work happen inside the timed
        // iteration.
        SDL_RenderFlush(target.get());
    }
}

// The shapes alone, through the span path, as BM_DrawWithCairo draws them: no text.
void drawShapesInSoftware(benchmark::State& state, const bench::Screen& screen)
{
    auto session = bench::makeSession();
    screen.reach(session);
    const engine::DisplayList shown = session.stage().displayList();
    render::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGB888));
    const render::SurfacePixels pixels(surface.get());
    const artwork::Artwork& artwork = session.stage().artwork();
    const render::CanvasFit fit = render::CanvasFit::of({artwork.canvasWidth, artwork.canvasHeight}, 720, 1280);
    const SDL_Rect bounds{0, 0, 720, 1280};
    render::SpanFill spans;
    for (auto _ : state) {
        // Back to black each time, so that translucent shapes blend over the same background in
        // every iteration.
        SDL_FillRect(surface.get(), nullptr, 0);
        for (const engine::DisplayItem& item : shown)
            spans.draw(pixels, item.placement->look, item.rect, fit, item.opacity, bounds);
        // Nothing reads the pixels back, so this makes the compiler treat the writes to them as
        // needed.
        benchmark::ClobberMemory();
    }
}

// The constant exists for its initialiser, which registers the full row and the shapes row of a
// screen next to each other.
const bool registered = [] {
    for (const bench::Screen& screen : bench::screens()) {
        benchmark::RegisterBenchmark(("BM_DrawInSoftware/" + screen.name).c_str(), drawInSoftware, screen)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_DrawShapesInSoftware/" + screen.name).c_str(), drawShapesInSoftware, screen)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

void BM_ScreenshotOfTheTitle(benchmark::State& state)
{
    auto session = bench::makeSession();
    bench::screens().front().reach(session);
    // The process id keeps two benchmarks running at once from writing to the same file.
    const std::string path = "/tmp/escape_bench_title_" + std::to_string(getpid()) + ".png";
    for (auto _ : state)
        render::writeScreenshot(path, ESCAPE_FONT_PATH, session.stage(), {});
    // Each iteration is given the same path, so one removal at the end is enough.
    std::remove(path.c_str());
}
BENCHMARK(BM_ScreenshotOfTheTitle)->Unit(benchmark::kMillisecond);

}  // namespace
