#include "game/scenery.h"

#include "engine/timeline.h"

namespace game {

bool isScenery(const engine::DisplayObject& object)
{
    const engine::Timeline* clip = object.asTimeline();
    if (!clip || !clip->placement() || !object.clickHandlers().empty() || !object.pressHandlers().empty())
        return false;
    bool scenery = true;
    clip->forEachPlaced([&scenery](const artwork::Placement& inner, const engine::DisplayObject* placed) {
        const bool plain = placed ? placed->asTimeline() && isScenery(*placed) : inner.look.label.empty();
        scenery = scenery && plain;
    });
    return scenery;
}

}  // namespace game
