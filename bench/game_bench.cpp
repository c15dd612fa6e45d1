// How fast the game runs its busiest paths: loading the artwork, ticking through the ending with
// its props, and a click that moves the map. Compare the rows within one run.
#include "game/game.h"
#include "platform/artwork_loader.h"
#include "platform/event_dispatcher.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

game::Game makeGame()
{
    game::GameOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    return game::Game(options);
}

void BM_LoadArtwork(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::loadArtworkFile(ESCAPE_ARTWORK_PATH));
}
BENCHMARK(BM_LoadArtwork)->Unit(benchmark::kMillisecond);

void BM_TickThroughTheEnding(benchmark::State& state)
{
    auto game = makeGame();
    for (auto _ : state) {
        game.scene().holdAt(411);
        game.stage().click(*game.stage().findShown("q664_btn"));
        game.stage().runTicks(747);  // 412 to 1158, then frame 1
    }
    state.SetItemsProcessed(state.iterations() * 747);
}
BENCHMARK(BM_TickThroughTheEnding)->Unit(benchmark::kMillisecond);

void BM_ClickBetweenTwoLocations(benchmark::State& state)
{
    auto game = makeGame();
    game.scene().holdAt(99);
    for (auto _ : state) {
        game.stage().click(*game.stage().findShown("q3_btn"));   // to 100
        game.stage().click(*game.stage().findShown("q11_btn"));  // back to 99
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ClickBetweenTwoLocations);

// Registering N listeners of one type and removing them again: each step should cost about
// log N, so the time per listener grows slowly with N.
void BM_RegisterAndRemoveListeners(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<platform::ListenerPtr> listeners;
    for (std::size_t i = 0; i < count; ++i)
        listeners.push_back(platform::makeListener([](platform::Event&) {}));
    for (auto _ : state) {
        platform::EventDispatcher dispatcher;
        for (std::size_t i = 0; i < count; ++i)
            dispatcher.addEventListener("ping", listeners[i], false, static_cast<int>(i % 5));
        for (const auto& listener : listeners)
            dispatcher.removeEventListener("ping", listener);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RegisterAndRemoveListeners)->RangeMultiplier(8)->Range(1 << 10, 1 << 19)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
