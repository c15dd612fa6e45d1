// The sounds of the story around the map, made from the same building blocks as the cues: the
// storm of the title and the intro, the front door, and the ending. Used by the bank's makers.
#pragma once

#include "sound/oscillators.h"

namespace sound {

// A struck bell: the partials of a bar, each dying away at its own pace (cue_sounds.cpp).
Samples bell(double hz, double seconds);

// storm_sounds.cpp
// A thunderclap from 1 at its loudest: near, a crack at once and a heavy roll; far, a softer
// roll that builds a moment after the flash.
Samples thunder(bool near);
// Loops of rain: the title's (with its thunder, on the title's cycle), the intro's heavier rain
// and wind, and the rain heard from inside the house.
Samples titleStorm();
Samples stormOutside();
Samples stormIndoors();

// story_sounds.cpp
Samples slam();
Samples stair();
Samples lightSwell();
Samples morning();
Samples theEnd();

}  // namespace sound
