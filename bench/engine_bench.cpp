// The engine's paths that run while a person plays: entering a frame, a click, a tick held on a
// location and a tick of the ending, and what a window reads every frame it draws or is tapped.
// Click and tick rows report items per second: one item is one click or one tick.
#include "bench_game.h"

#include "engine/display_list.h"

#include <benchmark/benchmark.h>

namespace {

void BM_EnterLocationFrame(benchmark::State& state)
{
    auto session = bench::makeSession();
    for (auto _ : state) {
        session.scene().holdAt(bench::kLocation);
        session.scene().holdAt(bench::kNeighbour);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_EnterLocationFrame);

void BM_ClickLocationControl(benchmark::State& state)
{
    auto session = bench::makeSession();
    session.scene().holdAt(bench::kLocation);
    for (auto _ : state) {
        bench::clickShown(session, "q3_btn");   // to the neighbour
        bench::clickShown(session, "q11_btn");  // and back
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ClickLocationControl);

void BM_TickHeldOnLocation(benchmark::State& state)
{
    auto session = bench::makeSession();
    session.scene().holdAt(bench::kLocation);
    for (auto _ : state)
        session.stage().runTicks(1);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TickHeldOnLocation);

void BM_TickThroughTheEnding(benchmark::State& state)
{
    auto session = bench::makeSession();
    for (auto _ : state) {
        session.scene().holdAt(bench::kBeforeEnding);
        bench::clickShown(session, "q664_btn");
        session.stage().runTicks(bench::kEndingTicks);
    }
    state.SetItemsProcessed(state.iterations() * bench::kEndingTicks);
}
BENCHMARK(BM_TickThroughTheEnding)->Unit(benchmark::kMicrosecond);

// What a window does for each frame it draws: the display list, its storage kept.
void BM_DisplayListOfLocation(benchmark::State& state)
{
    auto session = bench::makeSession();
    session.scene().holdAt(bench::kLocation);
    engine::DisplayList list;
    for (auto _ : state) {
        session.stage().displayList(list);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DisplayListOfLocation);

// What a window does for each tap: the control under the finger (here q3_btn's middle).
void BM_HitTestOnLocation(benchmark::State& state)
{
    auto session = bench::makeSession();
    session.scene().holdAt(bench::kLocation);
    for (auto _ : state)
        benchmark::DoNotOptimize(session.stage().hitTest(256, 192));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HitTestOnLocation);

}  // namespace
