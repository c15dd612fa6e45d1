// The sound switch that the window and the page draw over the game: a round button in the top
// left-hand corner with a speaker on it, sounding while the sound is on, struck through while it
// is off. It lies where no control of any screen does, above the banner's strip and clear of the
// services component's buttons (the advert's Close is at the top right), so that a tap on it
// never takes one meant for anything else; the front end turns a tap on it into the sound
// switched, and neither the game nor a record of the session sees that tap.
#pragma once

#include "artwork/artwork.h"
#include "components/overlay.h"

#include <vector>

namespace sdlfront {

// Canvas pixels, a touch target of 96 x 96.
inline constexpr artwork::Rect kSoundSwitchRect{8, 8, 96, 96};

// Whether a canvas point falls on the switch.
bool onSoundSwitch(double canvasX, double canvasY);

// What to draw for it, in paint order, over everything else.
std::vector<components::OverlayItem> soundSwitchItems(bool soundOn);

}  // namespace sdlfront
