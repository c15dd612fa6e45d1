// What the display shows at this moment, in paint order: everything placed in the attached
// trees (roots excluded: a root is the canvas itself), each with where it lies on the canvas and
// how opaque it is, its containers' offsets and opacity applied. The window, screenshots, the
// terminal front end and the script driver's `locate` all read it, so they agree on what is
// where.
//
// A control or a clip is an object of the display tree; a picture is only its placement, drawn
// where its container places it, with no object of its own.
//
// An item points into the display tree and the artwork: it is valid until the tree next changes
// (a tick, a click, a go-to). Read it, draw or hit-test, and build it again next time.
#pragma once

#include "artwork/artwork.h"

#include <vector>

namespace engine {

class DisplayObject;

struct DisplayItem {
    const artwork::Placement* placement;  // what is drawn, and its name and kind
    const DisplayObject* object;          // the control or clip; null for a picture
    const DisplayObject* container;       // the timeline that places it: a root or a clip
    artwork::Rect rect;                   // on the canvas
    double opacity;                       // its own alpha times its containers'
    int depth;                            // 0 for what a root places itself, 1 inside a clip there, and so on

    bool isPicture() const { return object == nullptr; }
};

using DisplayList = std::vector<DisplayItem>;

}  // namespace engine
