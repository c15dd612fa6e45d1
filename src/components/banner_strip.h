// Where the banner advert sits when the game asks for it at the bottom middle: a strip along the
// bottom edge of the 720 x 1280 canvas, across its whole width. The artwork keeps every touch
// target out of it, so that the banner never lies over something a player must reach.
#pragma once

namespace components {

inline constexpr double kBannerStripHeight = 100;  // canvas pixels

}  // namespace components
