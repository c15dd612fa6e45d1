#include "sound/oscillators.h"

#include <cmath>
#include <numbers>

namespace sound {

// Made before main rather than on first use, so that the sine checks no guard.
const std::array<float, (1 << detail::kSineTableBits) + 1> detail::kSineTable = [] {
    constexpr int size = 1 << kSineTableBits;
    std::array<float, size + 1> t{};
    for (int i = 0; i <= size; ++i)
        t[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(2 * std::numbers::pi * i / size));
    return t;
}();

LowPass::LowPass(double cutoffHz)
    : coefficient_(static_cast<float>(1 - std::exp(-2 * std::numbers::pi * cutoffHz / kSampleRate)))
{
}

Resonator::Resonator(double hz, double bandwidthHz)
{
    const double r = std::exp(-std::numbers::pi * bandwidthHz / kSampleRate);
    const double theta = 2 * std::numbers::pi * hz / kSampleRate;
    a1_ = static_cast<float>(2 * r * std::cos(theta));
    a2_ = static_cast<float>(-r * r);
    // The response at `hz` is gain / ((1 - r) |1 - r e^(-2i theta)|): this makes it 1.
    gain_ = static_cast<float>((1 - r) * std::sqrt(1 - 2 * r * std::cos(2 * theta) + r * r));
}

Decay::Decay(double tauSeconds) : factor_(static_cast<float>(std::exp(-1.0 / (tauSeconds * kSampleRate)))) {}

float gate(double t, double from, double to, double ramp)
{
    if (t < from || t > to)
        return 0;
    return static_cast<float>(std::min({1.0, (t - from) / ramp, (to - t) / ramp}));
}

void normalize(Samples& sound, float peak)
{
    float loudest = 0;
    for (float s : sound)
        loudest = std::max(loudest, std::abs(s));
    if (loudest == 0)
        return;
    const float scale = peak / loudest;
    for (float& s : sound)
        s *= scale;
}

void fadeOut(Samples& sound, double seconds)
{
    const std::size_t length = std::min(samplesIn(seconds), sound.size());
    const std::size_t first = sound.size() - length;
    for (std::size_t i = 0; i < length; ++i)
        sound[first + i] *= static_cast<float>(length - 1 - i) / static_cast<float>(length);
}

void mixInto(Samples& sound, const Samples& other, std::size_t offset)
{
    for (std::size_t i = 0; i < other.size() && offset + i < sound.size(); ++i)
        sound[offset + i] += other[i];
}

}  // namespace sound
