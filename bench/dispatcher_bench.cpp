// The event dispatcher under many listeners of one type.
#include "engine/event_dispatcher.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Registering N listeners of one type and removing them again: each step should cost about
// log N, so the time per listener grows slowly with N.
void BM_RegisterAndRemoveListeners(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<engine::ListenerPtr> listeners;
    for (std::size_t i = 0; i < count; ++i)
        listeners.push_back(engine::makeListener([](engine::Event&) {}));
    for (auto _ : state) {
        engine::EventDispatcher dispatcher;
        for (std::size_t i = 0; i < count; ++i)
            dispatcher.addEventListener("ping", listeners[i], false, static_cast<int>(i % 5));
        for (const auto& listener : listeners)
            dispatcher.removeEventListener("ping", listener);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RegisterAndRemoveListeners)
    ->RangeMultiplier(8)
    ->Range(1 << 10, 1 << 19)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
