// The main scene's frames outside the location map: the title screen, the intro, the code door,
// the encounter with its two branches, and the ending; and the symbols of the enemy and of the
// encounter's countdown.
#pragma once

#include "location_names.h"
#include "prop_art.h"

#include <vector>

namespace art {

inline constexpr const char* kEnemySymbol = "Enemy";
inline constexpr const char* kCountdownSymbol = "Countdown";
inline constexpr const char* kStormSymbol = "Storm";

// The story's held screens that have a prop standing in them: places the player looks around
// in, held while the prop plays.
inline const std::vector<int> kPropScreens{97, 350};

// The backdrop under every frame, then the story's frames.
void addStory(std::vector<artwork::Placement>& scene, int sceneFrames, const MapNames& names, const PropPlan& plan);

artwork::Symbol enemySymbol();      // plain pictures only: a click anywhere on it counts
artwork::Symbol countdownSymbol();  // 3, 2, 1: a second each
// The title's rain falling and its lightning, a loop that plays while the title holds: pictures
// only, no words, so it is no control a player can use.
artwork::Symbol stormSymbol();

}  // namespace art
