// The game's sounds, synthesized once at start-up: a short sound for each cue, and loops of
// ambience for the storm of the title and the intro, for inside the front door, for the screens
// from the code door to the way out, and for each kind
// of location.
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
    Thunder,    // the intro's lightning
    Slam,       // the front door shuts behind the player
    Stair,      // a step of the ending's climb
    Light,      // the ending's light swells over the stairs
    Morning,    // birds and a warm chord: the ending's morning, as long as it lasts
    TheEnd,     // the bells of "The End"
};
inline constexpr std::size_t kCueCount = 13;

const char* cueName(Cue cue);

// What sounds under a held screen, and on under the animations.
enum class Ambience {
    SideView,  // the kinds of location, as scene::LocationKind
    Passage,
    Junction,
    TitleStorm,  // rain, and thunder after each of the title's flashes; keeps time with them
    Storm,       // the intro's rain and wind
    Indoors,     // the storm heard through the shut front door
    DoorRoom,    // the code door and the room behind it: a still, low hum
    Dread,       // the encounter, being caught and the retry: a dark, uneasy drone
    WayOut,      // the way out and the stairs into the light: a brighter, open air
};
inline constexpr std::size_t kAmbienceCount = 9;

const char* ambienceName(Ambience ambience);
Ambience ambienceOf(scene::LocationKind kind);

struct CueSound {
    Samples samples;  // ends in silence
    bool loops;
};

struct SoundBank {
    std::array<CueSound, kCueCount> cues;
    std::array<Samples, kAmbienceCount> ambience;  // by Ambience; each loops without a seam

    const CueSound& cue(Cue c) const { return cues[static_cast<std::size_t>(c)]; }
    const Samples& ambienceOf(Ambience a) const { return ambience[static_cast<std::size_t>(a)]; }
};

SoundBank makeSoundBank();

// The parts of the bank (in cue_sounds.cpp, story_sounds.cpp, ambience_sounds.cpp and
// storm_sounds.cpp).
CueSound makeCue(Cue cue);
Samples makeAmbience(Ambience ambience);

}  // namespace sound
