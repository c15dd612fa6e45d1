// What the sound costs: synthesizing every sound at start-up, and mixing a second of play (the
// ambience, a heartbeat and a cue on top), which the audio thread does in small pieces.
#include "sound/mixer.h"
#include "sound/sound_bank.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

void BM_SynthesizeSounds(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(sound::makeSoundBank());
}
BENCHMARK(BM_SynthesizeSounds)->Unit(benchmark::kMillisecond);

void BM_MixASecond(benchmark::State& state)
{
    sound::Mixer mixer(std::make_shared<const sound::SoundBank>(sound::makeSoundBank()));
    mixer.setAmbience(sound::Ambience::Junction);
    mixer.play(sound::Cue::Heartbeat);
    std::vector<std::int16_t> piece(512);
    for (auto _ : state) {
        mixer.play(sound::Cue::Sting);
        for (int done = 0; done < sound::kSampleRate; done += static_cast<int>(piece.size()))
            mixer.render(piece);
        benchmark::DoNotOptimize(piece.data());
    }
}
BENCHMARK(BM_MixASecond)->Unit(benchmark::kMicrosecond);

}  // namespace
