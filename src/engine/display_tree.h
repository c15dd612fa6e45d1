// What the objects of the display tree ask of the tree that holds them: whether a root is shown,
// that the tree is about to change, and the clips a timeline's frame places. The stage is the one
// tree; the objects know it only through this, so that they and the stage do not include each
// other.
#pragma once

#include "artwork/artwork.h"

#include <memory>

namespace engine {

class Timeline;

class DisplayTree {
public:
    virtual bool isAttachedRoot(const Timeline& root) const = 0;
    // Told by a timeline before it places, removes or moves objects in paint order.
    virtual void treeChanged() = 0;
    // The symbol that a clip placement instantiates, or null.
    virtual const artwork::Symbol* clipSymbol(const artwork::Placement& clip) = 0;
    virtual std::shared_ptr<Timeline> createTimeline(const artwork::Symbol& symbol, const artwork::Placement* placement,
                                                     Timeline* container) = 0;

protected:
    ~DisplayTree() = default;
};

}  // namespace engine
