// The building blocks of the synthesized sounds: oscillators, noise, filters and envelopes,
// stepped one sample at a time. Everything is deterministic (the noise has a fixed seed), so
// every start-up makes the same sounds. The per-sample steps are inline, constructors too: start-up
// makes a few million samples and is meant to take a few tens of milliseconds, and an object
// whose constructor is out of line lives in memory, where every sample written might change it.
#pragma once

#include "sound/sample_clock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace sound {

using Samples = std::vector<float>;

namespace detail {
inline constexpr int kSineTableBits = 12;
// One cycle of a sine, with one more entry so that interpolation never wraps.
extern const std::array<float, (1 << kSineTableBits) + 1> kSineTable;
}  // namespace detail

// A sine, a sawtooth and a square at a frequency that may change from sample to sample. The
// phase is a fraction of a cycle in 32 bits, so that it wraps by itself; the sine comes from a
// table, as std::sin for every sample would cost more than the rest put together.
class Oscillator {
public:
    explicit Oscillator(double hz = 0) { setFrequency(hz); }
    void setFrequency(double hz)
    {
        cyclesPerSample_ = hz / kSampleRate;
        step_ = static_cast<std::uint32_t>(cyclesPerSample_ * kWholeCycle);
    }
    void scaleFrequency(double factor) { setFrequency(cyclesPerSample_ * factor * kSampleRate); }

    float sine()
    {
        constexpr int kFractionBits = 32 - detail::kSineTableBits;
        const std::uint32_t at = advance();
        const std::uint32_t index = at >> kFractionBits;
        const float fraction = static_cast<float>(at & ((1u << kFractionBits) - 1)) * (1.0f / (1u << kFractionBits));
        const auto& table = detail::kSineTable;
        return table[index] + (table[index + 1] - table[index]) * fraction;
    }
    float saw() { return static_cast<float>(static_cast<double>(advance()) * (2 / kWholeCycle) - 1); }  // -1 to 1
    float square() { return advance() < (1u << 31) ? 1.0f : -1.0f; }                                    // -1 or 1

private:
    static constexpr double kWholeCycle = 4294967296.0;  // 2^32

    std::uint32_t advance()  // the phase before this sample
    {
        const std::uint32_t at = phase_;
        phase_ += step_;
        return at;
    }

    std::uint32_t phase_ = 0;
    std::uint32_t step_ = 0;
    double cyclesPerSample_ = 0;
};

// White noise from -1 to 1.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    float next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

// A one-pole low-pass filter.
class LowPass {
public:
    explicit LowPass(double cutoffHz)
        : coefficient_(static_cast<float>(1 - std::exp(-2 * std::numbers::pi * cutoffHz / kSampleRate)))
    {
    }
    float operator()(float in)
    {
        state_ += coefficient_ * (in - state_);
        return state_;
    }

private:
    float coefficient_;
    float state_ = 0;
};

// A two-pole resonator: passes a band around its frequency at a gain of 1, and rings there when
// struck.
class Resonator {
public:
    Resonator(double hz, double bandwidthHz)
    {
        const double r = std::exp(-std::numbers::pi * bandwidthHz / kSampleRate);
        const double theta = 2 * std::numbers::pi * hz / kSampleRate;
        a1_ = static_cast<float>(2 * r * std::cos(theta));
        a2_ = static_cast<float>(-r * r);
        // The response at `hz` is gain / ((1 - r) |1 - r e^(-2i theta)|): this makes it 1.
        gain_ = static_cast<float>((1 - r) * std::sqrt(1 - 2 * r * std::cos(2 * theta) + r * r));
    }
    float operator()(float in)
    {
        const float y = gain_ * in + a1_ * y1_ + a2_ * y2_;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    float a1_, a2_, gain_;
    float y1_ = 0, y2_ = 0;
};

// An exponential decay from 1, with time constant tau seconds.
class Decay {
public:
    explicit Decay(double tauSeconds) : factor_(static_cast<float>(std::exp(-1.0 / (tauSeconds * kSampleRate)))) {}
    float next()
    {
        const float v = value_;
        value_ *= factor_;
        return v;
    }

private:
    float factor_;
    float value_ = 1;
};

// A straight rise from 0 to 1 in `seconds`, then 1: the attack of a sound.
class Attack {
public:
    explicit Attack(double seconds) : step_(static_cast<float>(1 / (seconds * kSampleRate))) {}
    float next()
    {
        const float v = value_;
        value_ = std::min(1.0f, value_ + step_);
        return v;
    }

private:
    float step_;
    float value_ = 0;
};

// Seconds from the start of a sound to sample i.
inline double secondsAt(std::size_t i) { return static_cast<double>(i) / kSampleRate; }

// 0 before `from` and after `to`, 1 between, with linear ramps of `ramp` seconds inside each end.
float gate(double t, double from, double to, double ramp);

// Scales the sound so that its loudest sample is `peak`.
void normalize(Samples& sound, float peak);
// Fades the last `seconds` of the sound to zero, so that it ends in silence.
void fadeOut(Samples& sound, double seconds);
// Adds `other`, starting at sample `offset`, as far as the sound reaches.
void mixInto(Samples& sound, const Samples& other, std::size_t offset);
// A loop of `loop` samples made from a sound that runs on past it: the overrun carries on from
// the loop's last sample, and blended over the start, it makes the start carry on from there too.
Samples seamlessLoop(const Samples& made, std::size_t loop);

}  // namespace sound
