// The sound's sample clock: one channel of samples at a fixed rate, and where a moment of game
// time falls on it.
#pragma once

#include "engine/timers.h"

#include <chrono>
#include <cstdint>
#include <ratio>

namespace sound {

inline constexpr int kSampleRate = 22050;
using SampleTime = std::chrono::duration<std::int64_t, std::ratio<1, kSampleRate>>;

// The number of whole samples that lie before the moment `at` of game time.
constexpr std::int64_t samplesBefore(engine::Micros at) { return std::chrono::duration_cast<SampleTime>(at).count(); }

constexpr std::size_t samplesIn(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate + 0.5); }

}  // namespace sound
