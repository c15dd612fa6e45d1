/*
 * Builds the sine table and holds the steps that work on whole sounds: scaling, fading, mixing and
 * closing a loop. These change the sound in place, except that a loop is made as a new one.
 */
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

float gate(double t, double from, double to, double ramp)
{
    if (t < from || t > to)
        return 0;
    // The nearer end decides: with a ramp of 0.006, a time 0.003 after the start gives 0.5.
    return static_cast<float>(std::min({1.0, (t - from) / ramp, (to - t) / ramp}));
}

void normalize(Samples& sound, float peak)
{
    float loudest = 0;
    for (float s : sound)
        loudest = std::max(loudest, std::abs(s));
    // Silence has no peak to scale from, and would divide by zero.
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
    // A length of 4 gives the factors 0.75, 0.5, 0.25 and 0.
    for (std::size_t i = 0; i < length; ++i)
        sound[first + i] *= static_cast<float>(length - 1 - i) / static_cast<float>(length);
}

void mixInto(Samples& sound, const Samples& other, std::size_t offset)
{
    for (std::size_t i = 0; i < other.size() && offset + i < sound.size(); ++i)
        sound[offset + i] += other[i];
}

Samples seamlessLoop(const Samples& made, std::size_t loop)
{
    // The sound must hold at least `loop` samples, and at most twice as many so that the overrun
    // fits.
    Samples out(made.begin(), made.begin() + static_cast<std::ptrdiff_t>(loop));
    const std::size_t fold = made.size() - loop;
    for (std::size_t i = 0; i < fold; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(fold);
        // At i = 0 this is made[loop], the sample that follows the loop's last one.
        out[i] = w * made[i] + (1 - w) * made[loop + i];
    }
    return out;
}

}  // namespace sound
