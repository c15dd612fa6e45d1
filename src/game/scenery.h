// Scenery: a clip that only moves (the title's rain and lightning). It has no handler, and
// nothing inside it takes a touch or shows words, so the player can do nothing with it: a touch
// on it lands on no control, and the controls a screen lists leave it out, as they leave out
// pictures.
#pragma once

#include "artwork/artwork.h"
#include "engine/display_list.h"
#include "engine/display_object.h"

namespace game {

bool isScenery(const engine::DisplayObject& object);

// Whether what moves now is scenery alone: the timeline holds, and every clip in it that plays is
// scenery or inside scenery (the title's storm, while the title waits for the player).
bool onlySceneryPlays(const engine::Timeline& timeline);

// For a player who asks for less motion: each scenery clip that the timeline places now (and
// those inside its clips) is shown at its first frame and held there, the storm drawn still. What
// the game does is untouched (a scenery clip neither acts nor takes a touch), and so is the
// sound, which keeps its own time.
void holdSceneryStill(engine::Timeline& timeline);

// A flash of light: a picture over the whole canvas that fades from sight within a quarter of a
// second (the lightning of the intro). A player who asks for less motion is not shown it.
bool isFlash(const engine::DisplayItem& item, const artwork::Artwork& artwork);

// What a player who asks for less motion is shown of a picture: flashes are left out, and what
// falls (a line placed by the scene itself that moves down by more than its own length over its
// span: the intro's rain) is drawn still at the middle of its fall.
void leaveOutMotion(engine::DisplayList& shown, const artwork::Artwork& artwork);

}  // namespace game
