// Plays the bank's sounds into one channel of 16-bit samples: the cues as they are started and
// stopped, and the ambience of one kind of location, crossfaded when the kind changes.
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
    // The ambience of that kind from now on, crossfaded from the one before; nullopt: none.
    void setAmbience(std::optional<scene::LocationKind> kind);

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
    // Each cue has a voice sounding and one fading out after a restart.
    struct CueVoices {
        Voice sounding, fading;
    };

    std::shared_ptr<const SoundBank> bank_;
    std::array<CueVoices, kCueCount> cues_;
    std::array<Voice, 3> ambience_;  // by scene::LocationKind
};

}  // namespace sound
