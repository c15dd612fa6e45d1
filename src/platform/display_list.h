// What the display shows at this moment, in paint order: every object placed in the attached
// trees (roots excluded: a root is the canvas itself), each with where it lies on the canvas and
// how opaque it is, its containers' offsets and opacity applied. The window, screenshots, the
// terminal front end and the script driver's `locate` all read it, so they agree on what is
// where.
//
// An item points into the display tree: it is valid until the tree next changes (a tick, a
// click, a go-to). Read it, draw or hit-test, and build it again next time.
#pragma once

#include "platform/artwork.h"

#include <vector>

namespace platform {

class DisplayObject;

struct DisplayItem {
    const DisplayObject* object;
    Rect rect;       // on the canvas
    double opacity;  // its own alpha times its containers'
    int depth;       // 0 for what a root places itself, 1 inside a clip there, and so on
};

using DisplayList = std::vector<DisplayItem>;

}  // namespace platform
