// The front door slamming, and the ending: steps up the stairs, the light, the morning and the
// bells of "The End".
#include "sound/story_sounds.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

// A knock on wood: noise struck through two low resonances of a heavy board.
Samples knock(double lowHz, double highHz, double tau, std::uint32_t seed)
{
    Samples out(samplesIn(4 * tau + 0.05));
    Noise noise(seed);
    Resonator low(lowHz, 25), high(highHz, 60);
    Decay strike(0.004), level(tau);
    for (float& s : out) {
        const float hit = strike.next() * noise.next();
        s = level.next() * (low(hit) + 0.5f * high(hit));
    }
    normalize(out, 1);
    return out;
}

// A low thud whose pitch drops as it dies.
Samples thud(double hz, double tau)
{
    Samples out(samplesIn(5 * tau));
    Oscillator tone;
    Attack rise(0.002);
    Decay level(tau), pitchDrop(tau / 2);
    for (float& s : out) {
        tone.setFrequency(hz * (0.75 + 0.5 * pitchDrop.next()));
        s = rise.next() * level.next() * tone.sine();
    }
    return out;
}

Samples scaled(Samples sound, float level)
{
    for (float& s : sound)
        s *= level;
    return sound;
}

// The room gives back the first `drySeconds` of the sound: echoes at these delays and levels,
// dulled above `dullHz`.
struct Echo {
    double delay;
    float level;
};
void addEchoes(Samples& out, double drySeconds, std::initializer_list<Echo> echoes, double dullHz)
{
    Samples dry(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(std::min(samplesIn(drySeconds), out.size())));
    LowPass dull(dullHz);
    for (float& s : dry)
        s = dull(s);
    for (const Echo& e : echoes)
        mixInto(out, scaled(dry, e.level), samplesIn(e.delay));
}

// A chord of soft sines, each with a fainter twin detuned a little so that it breathes; each
// note beats at its own rate, so that they never all fade at once.
void addChord(Samples& out, std::initializer_list<double> hz, float level, double beatHz)
{
    double beat = beatHz;
    for (const double f : hz) {
        Oscillator a(f), b(f + beat);
        for (float& s : out)
            s += level * (0.65f * a.sine() + 0.35f * b.sine());
        beat *= 1.37;
    }
}

// A bird: a short phrase of chirps, each a quick sweep of a whistle.
void addBird(Samples& out, std::size_t at, double hz, int chirps, Noise& chance)
{
    std::size_t start = at;
    for (int c = 0; c < chirps && start < out.size(); ++c) {
        const double sweep = 1.25 + 0.3 * chance.next();
        const std::size_t length = samplesIn(0.05 + 0.03 * std::abs(chance.next()));
        Oscillator whistle(hz);
        const double perSample = std::pow(sweep, 1.0 / static_cast<double>(length));
        for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
            const double t = static_cast<double>(i) / static_cast<double>(length);
            const float envelope = static_cast<float>(std::sin(std::numbers::pi * t));
            out[start + i] += 0.5f * envelope * envelope * whistle.sine();
            whistle.scaleFrequency(perSample);
        }
        start += length + samplesIn(0.04 + 0.05 * std::abs(chance.next()));
    }
}

}  // namespace

Samples slam()
{
    Samples out(samplesIn(1.3));
    // The door against its frame: a deep thud and the boards' knock; then the latch.
    Samples body = thud(62, 0.11);
    mixInto(out, body, 0);
    mixInto(out, scaled(knock(140, 310, 0.09, 0x51a3u), 0.9f), 0);
    mixInto(out, scaled(knock(1900, 3100, 0.012, 0x1a7cu), 0.35f), samplesIn(0.12));
    // The hall answers: two softer, duller echoes.
    addEchoes(out, 0.4, {{0.13, 0.35f}, {0.29, 0.15f}}, 900);
    fadeOut(out, 0.3);
    return out;
}

Samples stair()
{
    // A foot on an old wooden step: a thud, and the tread giving a little under it; the
    // stairwell gives it back.
    Samples out(samplesIn(0.48));
    mixInto(out, thud(55, 0.05), 0);
    mixInto(out, scaled(knock(380, 820, 0.05, 0x57a1u), 0.35f), samplesIn(0.02));
    addEchoes(out, 0.2, {{0.09, 0.3f}, {0.19, 0.12f}}, 2500);
    fadeOut(out, 0.1);
    return out;
}

Samples lightSwell()
{
    // A warm chord that rises out of nothing as the light fills the stairwell, a brighter one
    // joining above it.
    Samples out(samplesIn(6.0));
    addChord(out, {130.8, 196.0, 261.6, 329.6}, 0.25f, 0.4);
    Samples high(out.size());
    addChord(high, {523.3, 784.0}, 0.12f, 0.7);
    Attack rise(4.0), later(2.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float shine = i < samplesIn(1.5) ? 0.0f : later.next();
        out[i] = rise.next() * out[i] + shine * high[i];
    }
    fadeOut(out, 2.0);
    return out;
}

Samples morning()
{
    // Out on the hill: a soft open chord that breathes, and birds waking here and there.
    constexpr double kSeconds = 21.5;
    Samples out(samplesIn(kSeconds));
    addChord(out, {98.0, 146.8, 196.0, 293.7}, 0.18f, 0.25);
    Oscillator breath(0.1);
    for (float& s : out)
        s *= 0.75f + 0.25f * breath.sine();
    Noise chance(0xb12du);
    for (double t = 1.2; t < kSeconds - 4; t += 0.9 + 1.3 * std::abs(chance.next())) {
        const double hz = 2400 + 1600 * std::abs(chance.next());
        addBird(out, samplesIn(t), hz, 2 + static_cast<int>(3 * std::abs(chance.next())), chance);
    }
    Attack dawn(2.5);
    for (float& s : out)
        s *= dawn.next();
    fadeOut(out, 4.0);
    return out;
}

Samples theEnd()
{
    // Three bells up a major chord, and the low one under them, ringing on as the title comes
    // back.
    Samples out(samplesIn(3.4));
    mixInto(out, bell(523.3, 3.4), 0);
    mixInto(out, bell(659.3, 3.2), samplesIn(0.22));
    mixInto(out, bell(784.0, 3.0), samplesIn(0.44));
    mixInto(out, scaled(bell(261.6, 2.7), 0.8f), samplesIn(0.66));
    fadeOut(out, 0.6);
    return out;
}

}  // namespace sound
