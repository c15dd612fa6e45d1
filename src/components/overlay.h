// What a native component draws over the game, for the front ends to paint after the artwork.
#pragma once

#include "artwork/artwork.h"

namespace components {

// One thing a component draws over the game, in canvas pixels, in paint order.
struct OverlayItem {
    artwork::Rect rect;
    artwork::Look look;  // shape, fill, ink, label, fontSize (same model as the artwork)
    double opacity = 1.0;
};

}  // namespace components
