// The cues: short sounds made of a few oscillators, filters and envelopes each.
#include "sound/sound_bank.h"
#include "sound/story_sounds.h"

#include <cmath>

namespace sound {

namespace {

// How loud each cue is at its loudest, by Cue: the step soft, the sting loud. With the ambience
// under them they leave headroom before the mixer's limiter.
constexpr std::array<float, kCueCount> kPeaks = {0.22f, 0.30f, 0.26f, 0.30f, 0.40f, 0.42f, 0.32f,
                                                 0.48f, 0.45f, 0.24f, 0.22f, 0.20f, 0.30f};

// A low thump with a scuff of filtered noise.
Samples step()
{
    Samples out(samplesIn(0.14));
    Oscillator body;
    Noise noise(0x5e7u);
    LowPass scuffTone(700);
    Attack rise(0.003);
    Decay bodyLevel(0.035), scuffLevel(0.012), pitchDrop(0.02);
    for (float& s : out) {
        body.setFrequency(48 + 30 * pitchDrop.next());
        s = rise.next() * (0.7f * body.sine() * bodyLevel.next() + 0.6f * scuffTone(noise.next()) * scuffLevel.next());
    }
    fadeOut(out, 0.02);
    return out;
}

// A hinge: a train of clicks whose rate rises and falls, each ringing two wooden resonances.
Samples creak()
{
    Samples out(samplesIn(0.9));
    Oscillator clicks, sway(0.52);
    Noise jitter(0xc2eau);
    Resonator low(520, 40), high(1250, 70);
    Attack rise(0.08);
    float lastPhase = 1;
    for (float& s : out) {
        clicks.setFrequency(38 + 30 * sway.sine() + 6 * jitter.next());
        const float phase = clicks.saw();
        const float click = phase < lastPhase ? 0.6f + 0.4f * std::abs(jitter.next()) : 0.0f;  // a new cycle
        lastPhase = phase;
        s = rise.next() * (low(click) + 0.6f * high(click));
    }
    fadeOut(out, 0.3);
    return out;
}

// Two short bursts of two clashing square waves, dulled by a low-pass.
Samples buzz()
{
    Samples out(samplesIn(0.4));
    Oscillator a(92.5), b(98);
    LowPass dull(1800);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = secondsAt(i);
        const float level = gate(t, 0, 0.16, 0.006) + gate(t, 0.21, 0.37, 0.006);
        out[i] = dull(level * 0.5f * (a.square() + b.square()));
    }
    fadeOut(out, 0.02);
    return out;
}

// Two bell notes, a fifth apart, the higher one just after.
Samples chime()
{
    Samples out(samplesIn(1.6));
    mixInto(out, bell(1046.5, 1.6), 0);
    mixInto(out, bell(1568.0, 1.45), samplesIn(0.14));
    fadeOut(out, 0.2);
    return out;
}

// A low thump whose pitch falls as it fades.
Samples thump(double hz, float level)
{
    Samples out(samplesIn(0.35));
    Oscillator tone;
    Attack rise(0.004);
    Decay fall(0.05), pitchDrop(0.03);
    LowPass soften(300);
    for (float& s : out) {
        tone.setFrequency(hz * (0.85 + 0.4 * pitchDrop.next()));
        s = soften(level * rise.next() * tone.sine() * fall.next());
    }
    return out;
}

// One beat, lub-dub, in 0.6 seconds (a hundred a minute); it loops.
Samples heartbeat()
{
    Samples out(samplesIn(0.6));
    mixInto(out, thump(58, 1.0f), 0);
    mixInto(out, thump(70, 0.7f), samplesIn(0.2));
    fadeOut(out, 0.05);
    return out;
}

// A stab of four clashing sawtooths and a crash of noise.
Samples sting()
{
    Samples out(samplesIn(1.2));
    Oscillator tones[] = {Oscillator(233.1), Oscillator(246.9), Oscillator(349.2), Oscillator(370.0)};
    Noise noise(0x5717u);
    Attack rise(0.003);
    Decay level(0.35), crash(0.05);
    LowPass tone(3000);
    for (float& s : out) {
        float chord = 0;
        for (Oscillator& o : tones)
            chord += o.saw();
        s = tone(rise.next() * (0.25f * chord * level.next() + 0.8f * noise.next() * crash.next()));
    }
    fadeOut(out, 0.15);
    return out;
}

// A tone that climbs from C4 to G5 in 1.3 seconds, then holds and fades.
Samples victory()
{
    Samples out(samplesIn(2.0));
    const std::size_t climb = samplesIn(1.3);
    const double perSample = std::pow(3.0, 1.0 / static_cast<double>(climb));
    Oscillator first(261.6), second(2 * 261.6), third(3 * 261.6);
    Attack rise(0.15);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = rise.next() * (first.sine() + 0.35f * second.sine() + 0.15f * third.sine());
        if (i < climb) {
            for (Oscillator* o : {&first, &second, &third})
                o->scaleFrequency(perSample);
        }
    }
    fadeOut(out, 0.5);
    return out;
}

// A near strike's thunder; the title's are part of its storm.
Samples thunderclap() { return thunder(true); }

}  // namespace

Samples bell(double hz, double seconds)
{
    struct Partial {
        double ratio;
        float level;
        double tau;
    };
    constexpr Partial kPartials[] = {{1.0, 1.0f, 0.5}, {2.0, 0.35f, 0.35}, {2.76, 0.25f, 0.25}, {5.4, 0.1f, 0.12}};
    Samples out(samplesIn(seconds));
    for (const Partial& p : kPartials) {
        Oscillator tone(hz * p.ratio);
        Attack strike(0.002);
        Decay level(p.tau);
        for (float& s : out)
            s += p.level * strike.next() * tone.sine() * level.next();
    }
    return out;
}

const char* cueName(Cue cue)
{
    constexpr const char* kNames[kCueCount] = {"step",    "creak", "buzz",  "chime", "heartbeat", "sting",  "victory",
                                               "thunder", "slam",  "stair", "light", "morning",   "the end"};
    return kNames[static_cast<std::size_t>(cue)];
}

CueSound makeCue(Cue cue)
{
    using Make = Samples (*)();
    constexpr Make kMakers[kCueCount] = {step,        creak, buzz,  chime,      heartbeat, sting, victory,
                                         thunderclap, slam,  stair, lightSwell, morning,   theEnd};
    CueSound sound{kMakers[static_cast<std::size_t>(cue)](), cue == Cue::Heartbeat};
    normalize(sound.samples, kPeaks[static_cast<std::size_t>(cue)]);
    return sound;
}

SoundBank makeSoundBank()
{
    SoundBank bank;
    for (std::size_t c = 0; c < kCueCount; ++c)
        bank.cues[c] = makeCue(static_cast<Cue>(c));
    for (std::size_t a = 0; a < kAmbienceCount; ++a)
        bank.ambience[a] = makeAmbience(static_cast<Ambience>(a));
    return bank;
}

}  // namespace sound
