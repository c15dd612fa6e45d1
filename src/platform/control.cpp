#include "platform/control.h"

#include "platform/stage.h"
#include "platform/timeline.h"

namespace platform {

namespace {
const std::string kNoName;
}

Control::Control(Stage& stage, const Placement* placement, Timeline* parent)
    : stage_(&stage), placement_(placement), parent_(parent)
{
}

const std::string& Control::name() const
{
    return placement_ ? placement_->name : kNoName;
}

PlacementKind Control::kind() const
{
    return placement_ ? placement_->kind : PlacementKind::Clip;
}

bool Control::isAttached() const
{
    const Control* node = this;
    while (node->parent_)
        node = node->parent_;
    // Only a root has no placement; anything else without a container was removed.
    if (node->placement_)
        return false;
    return stage_->isAttachedRoot(static_cast<const Timeline&>(*node));
}

Rect Control::bounds() const
{
    if (!placement_ || !parent_)
        return {0, 0, stage_->artwork().canvasWidth, stage_->artwork().canvasHeight};
    Rect r = placement_->rectAt(parent_->frameNumber());
    for (const Control* up = parent_; up->placement_ && up->parent_; up = up->parent_) {
        Rect origin = up->placement_->rectAt(up->parent_->frameNumber());
        r.x += origin.x;
        r.y += origin.y;
    }
    return r;
}

TextField::TextField(Stage& stage, const Placement& placement, Timeline* parent)
    : Control(stage, &placement, parent), text_(placement.text)
{
}

}  // namespace platform
