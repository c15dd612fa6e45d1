// One forwarding call of the services bridge, from the operation to the native component and back
// (the recording component, which answers nothing).
#include "bench_game.h"

#include "components/recording_component.h"
#include "services/vantu_sdk.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_BridgeForwardingCall(benchmark::State& state)
{
    game::GameOptions options;
    options.artworkPath = bench::artworkPath();
    options.services = std::make_shared<components::RecordingComponent>();
    game::Game game(options);
    for (auto _ : state)
        services::VantuSDK::showAd(services::VantuSDK::AD_MODE_BANNER, services::VantuSDK::AD_POS_MIDDLE_BOTTOM);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BridgeForwardingCall);

}  // namespace
