// The icon as SVG, the scalable source of the PNGs: each of its shapes as the SVG element that
// draws the same outline in the same fill or gradient.
#pragma once

#include "artwork/artwork.h"

#include <string>

namespace icon {

// The SVG document of a symbol's placements on a square canvas of `side`; throws
// std::invalid_argument for a shape it has no element for (a line, a label).
std::string svgOf(const artwork::Symbol& symbol, double side);

}  // namespace icon
