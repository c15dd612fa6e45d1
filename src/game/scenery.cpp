#include "game/scenery.h"

#include "platform/timeline.h"

#include <memory>

namespace game {

bool isScenery(const platform::DisplayObject& object)
{
    const platform::Timeline* clip = object.asTimeline();
    if (!clip || !clip->placement() || !object.clickHandlers().empty() || !object.pressHandlers().empty())
        return false;
    bool scenery = true;
    clip->forEachChild([&scenery](const std::shared_ptr<platform::DisplayObject>& inner) {
        const bool plain =
            inner->asTimeline() ? isScenery(*inner) : !inner->isControl() && inner->placement()->look.label.empty();
        scenery = scenery && plain;
    });
    return scenery;
}

}  // namespace game
