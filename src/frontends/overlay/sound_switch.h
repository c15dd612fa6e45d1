// The sound switch: a round button in the top left-hand corner with a speaker on it, sounding
// while the sound is on, struck through while it is off. It lies above the banner's strip and
// clear of the services component's buttons (the advert's Close is at the top right).
#pragma once

#include "artwork/artwork.h"
#include "components/control_corner.h"
#include "components/overlay.h"

#include <vector>

namespace overlay {

// Canvas pixels, a touch target of 96 x 96 at the left of the corner kept for such controls.
inline constexpr artwork::Rect kSoundSwitchRect{components::kControlCorner.x, components::kControlCorner.y, 96, 96};
// Its round face's rim, inside that.
inline constexpr artwork::Rect kSoundSwitchSign{kSoundSwitchRect.x + 10, kSoundSwitchRect.y + 10, 76, 76};

// What to draw for it, in paint order, over everything else.
std::vector<components::OverlayItem> soundSwitchItems(bool soundOn);

}  // namespace overlay
