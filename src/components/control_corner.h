// The top left-hand corner of the 720 x 1280 canvas, where the window and the page draw
// controls of their own over the game: the sound switch and the notebook's button, two touch
// targets of 96 x 96 side by side with 16 between. The artwork keeps its touch targets and its
// words (the titles' plaques, the captions) clear of it, so that those controls hide neither.
#pragma once

#include "artwork/artwork.h"

namespace components {

inline constexpr artwork::Rect kControlCorner{8, 8, 208, 96};  // canvas pixels

}  // namespace components
