// The game's sounds, synthesized once at start-up: a short sound for each cue and a loop of
// ambience for each kind of location.
#pragma once

#include "scene/location_table.h"
#include "sound/oscillators.h"

#include <array>
#include <cstddef>

namespace sound {

enum class Cue {
    Step,       // the map moves
    Creak,      // the code door comes into view
    Buzz,       // a wrong code
    Chime,      // the right code
    Heartbeat,  // under the encounter's countdown; loops until the encounter ends
    Sting,      // caught
    Victory,    // the rising tone of the way out
};
inline constexpr std::size_t kCueCount = 7;

const char* cueName(Cue cue);

struct CueSound {
    Samples samples;  // ends in silence
    bool loops;
};

struct SoundBank {
    std::array<CueSound, kCueCount> cues;
    std::array<Samples, 3> ambience;  // by scene::LocationKind; each loops without a seam

    const CueSound& cue(Cue c) const { return cues[static_cast<std::size_t>(c)]; }
    const Samples& ambienceOf(scene::LocationKind kind) const { return ambience[static_cast<std::size_t>(kind)]; }
};

SoundBank makeSoundBank();

// The parts of the bank (in cue_sounds.cpp and ambience_sounds.cpp).
CueSound makeCue(Cue cue);
Samples makeAmbience(scene::LocationKind kind);

}  // namespace sound
