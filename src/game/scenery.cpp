/*
 * Judges a clip by its own handlers, then recursively by everything placed in it.
 */
#include "game/scenery.h"

#include "platform/timeline.h"

namespace game {

bool isScenery(const platform::DisplayObject& object)
{
    const platform::Timeline* clip = object.asTimeline();
    if (!clip || !clip->placement() || !object.clickHandlers().empty() || !object.pressHandlers().empty())
        return false;
    bool scenery = true;
    clip->forEachPlaced([&scenery](const platform::Placement& inner, const platform::DisplayObject* placed) {
        // Without an object there is only the placement's look to judge, and a label there counts
        // as words shown.
        const bool plain = placed ? placed->asTimeline() && isScenery(*placed) : inner.look.label.empty();
        scenery = scenery && plain;
    });
    return scenery;
}

}  // namespace game
