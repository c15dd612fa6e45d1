// The storm: rain, wind and thunder, for the title screen and the intro, and the rain heard from
// inside once the front door has shut.
#include "scene/story_moments.h"
#include "sound/story_sounds.h"

#include <chrono>

namespace sound {

namespace {

constexpr double kLoopSeconds = 4.0;  // the intro's and the inside's loops
constexpr double kFoldSeconds = 0.5;

// How loud each part is before the loop is scaled to its peak.
struct RainRecipe {
    float hiss;         // the wash of rain, a band of noise high up
    double hissLowHz;   // the band's lower edge...
    double hissHighHz;  // ...and its upper one
    float drops;        // drops striking near by
    double dropsPerSecond;
    float wind;  // a low band of noise that rises and falls
    double windHz;
    double swellHz;  // how often the wind rises and falls: whole cycles in the loop
    std::uint32_t seed;
};

// Rain over the given number of samples (and its overrun, for the loop's fold).
Samples rain(const RainRecipe& r, std::size_t length)
{
    Samples out(length);
    Noise noise(r.seed), chance(r.seed * 7 + 1);
    LowPass below(r.hissLowHz), above(r.hissHighHz);
    // Drops ring one of three small resonances, picked by chance.
    Resonator drop[] = {Resonator(1900, 350), Resonator(2700, 420), Resonator(3600, 500)};
    Resonator wind(r.windHz, r.windHz * 0.8);
    Oscillator swell(r.swellHz);
    const float dropChance = static_cast<float>(r.dropsPerSecond / kSampleRate);
    for (float& s : out) {
        const float white = noise.next();
        const float hiss = above(white) - below(white);
        const float pick = 0.5f + 0.5f * chance.next();
        float strike = 0;
        if (pick < dropChance)
            strike = 0.3f + 0.7f * (pick / dropChance);
        float drops = 0;
        const int which = static_cast<int>((pick * 1000.0f)) % 3;
        for (int d = 0; d < 3; ++d)
            drops += drop[d](d == which ? strike : 0.0f);
        const float gust = 0.55f + 0.45f * swell.sine();
        s = r.hiss * hiss + r.drops * drops + r.wind * gust * wind(white);
    }
    return out;
}

Samples rainLoop(const RainRecipe& r, double seconds, float peak)
{
    Samples out = seamlessLoop(rain(r, samplesIn(seconds) + samplesIn(kFoldSeconds)), samplesIn(seconds));
    normalize(out, peak);
    return out;
}

// Noise below about a hundred hertz: the body of a roll of thunder.
Samples rumble(double seconds, std::uint32_t seed)
{
    Samples out(samplesIn(seconds));
    Noise noise(seed);
    LowPass first(160), second(90), third(70);
    for (float& s : out)
        s = third(second(first(noise.next())));
    normalize(out, 1);
    return out;
}

// A roll: a few rumbles one after another, each fainter, that build and die away.
Samples roll(double seconds, double onset, std::uint32_t seed)
{
    struct Peal {
        double at;
        float level;
        double rise;
        double tau;
    };
    constexpr Peal kPeals[] = {
        {0.0, 1.0f, 0.08, 0.7}, {0.45, 0.7f, 0.15, 0.8}, {1.1, 0.5f, 0.2, 0.9}, {1.9, 0.3f, 0.3, 1.0}};
    Samples out(samplesIn(seconds));
    const Samples body = rumble(seconds, seed);
    for (const Peal& p : kPeals) {
        Attack rise(p.rise);
        Decay fall(p.tau);
        const std::size_t from = samplesIn(onset + p.at);
        for (std::size_t i = from; i < out.size(); ++i)
            out[i] += p.level * rise.next() * fall.next() * body[i];
    }
    return out;
}

// The crack of a strike close by: a burst of bright noise and its crackle.
Samples crack()
{
    Samples out(samplesIn(0.4));
    Noise noise(0xc7ac4u);
    LowPass bright(5000), body(600);
    Attack strike(0.002);
    Decay snap(0.025), crackle(0.09);
    Oscillator boom(42);
    Decay boomLevel(0.35);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float white = noise.next();
        // The crackle: the noise let through in short bursts.
        const float bursts = std::fmod(secondsAt(i) * 37.0, 1.0) < 0.4 ? 1.0f : 0.2f;
        out[i] = strike.next() * (snap.next() * bright(white) + 0.6f * bursts * crackle.next() * body(white) +
                                  0.8f * boomLevel.next() * boom.sine());
    }
    return out;
}

}  // namespace

Samples thunder(bool near)
{
    // Over before the next flash of the title's storm, three seconds on.
    constexpr double kSeconds = 2.9;
    Samples out = roll(kSeconds, near ? 0.02 : 0.15, near ? 0x7b0du : 0xfa4u);
    normalize(out, near ? 0.8f : 0.6f);
    if (near) {
        Samples snap = crack();
        normalize(snap, 1);
        mixInto(out, snap, 0);
    }
    fadeOut(out, 0.8);
    normalize(out, near ? 1.0f : 0.6f);
    return out;
}

Samples titleStorm()
{
    // Far off and steady: a soft wash of rain on the hill, little wind. The loop spans three of
    // the picture's, so that the thunder after each flash is not the same each time: a strike
    // close by, then two further off.
    constexpr RainRecipe kRain{1.0f, 1500, 6000, 0.25f, 30, 0.5f, 300, 2.0 / 9.0, 0x7171u};
    struct Answer {
        bool near;
        float level;
    };
    constexpr Answer kAnswers[] = {{true, 0.32f}, {false, 0.36f}, {false, 0.42f}};
    constexpr double kTitleLoopSeconds = std::chrono::duration<double>(scene::kTitleStormLoop).count();
    // The rain is one loop of the picture's length, laid end to end.
    const Samples rainOnce = rainLoop(kRain, kTitleLoopSeconds, 0.07f);
    Samples out;
    for (std::size_t i = 0; i < std::size(kAnswers); ++i)
        out.insert(out.end(), rainOnce.begin(), rainOnce.end());
    for (std::size_t i = 0; i < std::size(kAnswers); ++i) {
        const std::size_t at = samplesIn(static_cast<double>(i) * kTitleLoopSeconds +
                                         std::chrono::duration<double>(scene::kTitleFlashAt).count());
        Samples clap = thunder(kAnswers[i].near);
        // The last roll dies away before the cycle ends: carried over into its start, it would
        // rumble before the first flash when the title comes.
        if (clap.size() > out.size() - at) {
            clap.resize(out.size() - at);
            fadeOut(clap, 0.5);
        }
        for (float& s : clap)
            s *= kAnswers[i].level;
        mixInto(out, clap, at);
    }
    return out;
}

Samples stormOutside()
{
    // Out in it: heavy rain, drops all round, and the wind howling up and down.
    constexpr RainRecipe kRain{1.0f, 1200, 7000, 0.4f, 60, 1.4f, 420, 0.5, 0x5707u};
    return rainLoop(kRain, kLoopSeconds, 0.14f);
}

Samples stormIndoors()
{
    // Through the door: the rain's wash dulled to a murmur, no drops, the wind a low moan.
    constexpr RainRecipe kRain{1.0f, 150, 700, 0.0f, 0, 0.7f, 160, 0.25, 0x1d00u};
    return rainLoop(kRain, kLoopSeconds, 0.07f);
}

}  // namespace sound
