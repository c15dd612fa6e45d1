// What drawing costs: a frame of the title on SDL's software renderer (its text already in
// textures), the digest that lets an unchanged frame be skipped, and a whole screenshot with its
// PNG written.
#include "components/recording_component.h"
#include "game/game.h"
#include "render/frame_digest.h"
#include "render/renderer.h"
#include "render/screenshot.h"
#include "render/sdl_handles.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

std::unique_ptr<game::Game> titleScreen()
{
    game::GameOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    options.services = std::make_shared<components::RecordingComponent>();
    auto game = std::make_unique<game::Game>(options);
    game->stage().runTicks(1);
    return game;
}

void BM_FrameDigestOfTheTitle(benchmark::State& state)
{
    auto game = titleScreen();
    const platform::DisplayList shown = game->stage().displayList();
    for (auto _ : state)
        benchmark::DoNotOptimize(sdlfront::frameDigest(shown, nullptr, {}, 720, 1280));
}
BENCHMARK(BM_FrameDigestOfTheTitle);

void BM_DrawTheTitleInSoftware(benchmark::State& state)
{
    auto game = titleScreen();
    const platform::DisplayList shown = game->stage().displayList();
    sdlfront::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGB888));
    sdlfront::RendererPtr target(SDL_CreateSoftwareRenderer(surface.get()));
    sdlfront::Renderer renderer(target.get(), ESCAPE_FONT_PATH, {720, 1280});
    for (auto _ : state) {
        renderer.draw(shown, nullptr, {});
        SDL_RenderFlush(target.get());
    }
}
BENCHMARK(BM_DrawTheTitleInSoftware)->Unit(benchmark::kMillisecond);

void BM_ScreenshotOfTheTitle(benchmark::State& state)
{
    auto game = titleScreen();
    const std::string path = "/tmp/escape_bench_title_" + std::to_string(getpid()) + ".png";
    for (auto _ : state)
        sdlfront::writeScreenshot(path, ESCAPE_FONT_PATH, game->stage(), {});
    std::remove(path.c_str());
}
BENCHMARK(BM_ScreenshotOfTheTitle)->Unit(benchmark::kMillisecond);

}  // namespace
