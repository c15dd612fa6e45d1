// The ambience: for each kind of location, and for the screens from the code door to the way
// out, a low loop of hum and moving air, made so that its end runs on into its start without a
// seam; the storm's loops are in storm_sounds.cpp.
#include "sound/sound_bank.h"
#include "sound/story_sounds.h"

namespace sound {

namespace {

// Every tone and swell fits a whole number of cycles in the loop (multiples of 0.25 Hz); the
// noise is made to fit by folding its overrun back over its start.
constexpr double kLoopSeconds = 4.0;
constexpr double kFoldSeconds = 0.5;

struct AmbienceRecipe {
    double humHz;  // the low tone under everything
    float humLevel;
    double overtoneHz;  // a second tone with it
    float overtoneLevel;
    double airHz;  // the middle of the band of noise that stands for moving air
    double airBandHz;
    float airLevel;
    double swellHz;    // how often the air rises and falls
    float swellDepth;  // 0: a steady hush, 1: from nothing to full
    float peak;
};

// By Ambience, every one but the storm's three.
constexpr AmbienceRecipe kRecipes[] = {
    // a side view: a still corner, a soft hum and a hush of air
    {65.0, 1.0f, 130.0, 0.4f, 350, 300, 3.0f, 0.25, 0.3f, 0.08f},
    // a passage: a draught that comes and goes over a faint hum
    {82.5, 0.3f, 0.0, 0.0f, 800, 600, 4.0f, 0.5, 0.8f, 0.14f},
    // a junction: a deep drone of two tones a fifth apart in the rumble of a wide room
    {49.0, 1.0f, 73.5, 0.8f, 180, 150, 3.0f, 0.25, 0.4f, 0.11f},
    {},
    {},
    {},  // the storm's, in storm_sounds.cpp
    // the code door's room: a steady hum an octave over its fifth, and hardly any air
    {55.0, 1.0f, 165.0, 0.3f, 250, 200, 1.5f, 0.25, 0.2f, 0.08f},
    // dread: two low tones a semitone apart that beat against each other, and a slow swell
    {41.25, 1.0f, 43.75, 0.9f, 120, 100, 3.0f, 0.5, 0.7f, 0.12f},
    // the way out: a higher, open tone and a breeze of light air
    {110.0, 0.6f, 165.0, 0.5f, 1200, 900, 3.0f, 0.25, 0.5f, 0.08f},
};

Samples loopOf(Ambience ambience)
{
    const AmbienceRecipe& r = kRecipes[static_cast<std::size_t>(ambience)];
    const std::size_t loop = samplesIn(kLoopSeconds);
    const std::size_t fold = samplesIn(kFoldSeconds);
    Samples made(loop + fold);
    Oscillator hum(r.humHz), overtone(r.overtoneHz), swell(r.swellHz);
    Noise noise(0xa1b1u + static_cast<std::uint32_t>(ambience));
    Resonator air(r.airHz, r.airBandHz);
    for (float& s : made) {
        const float airLevel = r.airLevel * (1 - r.swellDepth * (0.5f + 0.5f * swell.sine()));
        s = r.humLevel * hum.sine() + r.overtoneLevel * overtone.sine() + airLevel * air(noise.next());
    }
    Samples out = seamlessLoop(made, loop);
    normalize(out, r.peak);
    return out;
}

}  // namespace

const char* ambienceName(Ambience ambience)
{
    constexpr const char* kNames[kAmbienceCount] = {"side view", "passage",   "junction", "title storm", "storm",
                                                    "indoors",   "door room", "dread",    "way out"};
    return kNames[static_cast<std::size_t>(ambience)];
}

// The first ambiences are the kinds of location, in their order.
Ambience ambienceOf(scene::LocationKind kind) { return static_cast<Ambience>(kind); }

Samples makeAmbience(Ambience ambience)
{
    switch (ambience) {
    case Ambience::TitleStorm:
        return titleStorm();
    case Ambience::Storm:
        return stormOutside();
    case Ambience::Indoors:
        return stormIndoors();
    default:
        return loopOf(ambience);
    }
}

}  // namespace sound
