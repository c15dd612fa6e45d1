// Plays the bank's sounds into one channel of 16-bit samples: the cues as they are started and
// stopped, and one ambience at a time, crossfaded when it changes.
//
// Whatever plays at once, no sample reaches full scale: above half scale a soft limiter bends
// the sum toward nine tenths of it. Where nothing sounds, every sample is exactly zero.
#pragma once

#include "sound/sound_bank.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace sound {

class Mixer {
public:
    explicit Mixer(std::shared_ptr<const SoundBank> bank);

    // From its start. If the cue is already sounding, that one fades out quickly under it.
    void play(Cue cue);
    // Fades the cue out quickly; nothing if it is not sounding.
    void stop(Cue cue);
    // That ambience from now on, crossfaded from the one before; nullopt: none. One that still
    // sounds goes on where it is, unless `fromStart`: then it fades in again from its start (for
    // a loop that keeps time with the picture), what sounded of it fading out.
    void setAmbience(std::optional<Ambience> ambience, bool fromStart = false);

    // The next out.size() samples, following on from the last ones rendered.
    void render(std::span<std::int16_t> out);

private:
    struct Voice {
        const Samples* samples = nullptr;  // null: the voice is silent
        std::size_t position = 0;
        bool loops = false;
        float gain = 0;
        float target = 0;
        float step = 0;  // how far the gain moves toward its target in a sample
        void start(const Samples& s, bool loop, float fromGain, float toGain, float perSample);
        void fadeTo(float toGain, float perSample);
        void addTo(std::span<float> mix);
    };
    // Each cue and each ambience has a voice sounding and one fading out after a restart.
    struct Voices {
        Voice sounding, fading;
        void addTo(std::span<float> mix);
    };

    std::shared_ptr<const SoundBank> bank_;
    std::array<Voices, kCueCount> cues_;
    std::array<Voices, kAmbienceCount> ambience_;
};

}  // namespace sound
