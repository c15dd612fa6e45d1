// The order in which a player reads what lies on the canvas: rows from the top, each begun by
// the highest thing not yet in one (middles less than a row's height apart, up or down, read as
// one row), each row from the left. The screen's description and the focus that keys move both
// go by it.
#pragma once

#include "artwork/artwork.h"

#include <cstddef>
#include <vector>

namespace game {

// The places of `rects` in reading order; of two at one place, the earlier first.
std::vector<std::size_t> readingOrder(const std::vector<artwork::Rect>& rects);

}  // namespace game
