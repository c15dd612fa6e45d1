// Scenery: a clip that only moves (the title's rain and lightning). It has no handler, and
// nothing inside it takes a touch or shows words, so the player can do nothing with it: a touch
// on it lands on no control, and the controls a screen lists leave it out, as they leave out
// pictures.
#pragma once

#include "engine/display_object.h"

namespace game {

bool isScenery(const engine::DisplayObject& object);

}  // namespace game
