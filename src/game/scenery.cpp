/*
 * Tells clips that merely play from those a player can act on, and quiets motion for whoever wants
 * less. The timeline functions walk the children recursively: onlySceneryPlays and
 * holdSceneryStill both ask isScenery about each clip and go down only into those it rejects.
 * isFlash and leaveOutMotion work on a finished display list instead, so they change what is drawn
 * and leave the timeline alone.
 */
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
        // With no object placed, the label alone decides. A placed object must be a scenery clip
        // itself, so one button or field at any depth disqualifies the whole clip.
        const bool plain = placed ? placed->asTimeline() && isScenery(*placed) : inner.look.label.empty();
        scenery = scenery && plain;
    });
    return scenery;
}

bool onlySceneryPlays(const engine::Timeline& timeline)
{
    if (!timeline.isHeld())
        return false;
    bool only = true;
    timeline.forEachChild([&only](const std::shared_ptr<engine::DisplayObject>& child) {
        const engine::Timeline* clip = child->asTimeline();
        only = only && (!clip || isScenery(*child) || onlySceneryPlays(*clip));
    });
    return only;
}

void holdSceneryStill(engine::Timeline& timeline)
{
    timeline.forEachChild([](const std::shared_ptr<engine::DisplayObject>& child) {
        engine::Timeline* clip = child->asTimeline();
        if (!clip)
            return;
        if (!isScenery(*child)) {
            holdSceneryStill(*clip);
        } else if (!clip->isHeld() || clip->frameNumber() != 1) {
            clip->holdAt(1);
        }
    });
}

bool isFlash(const engine::DisplayItem& item, const artwork::Artwork& artwork)
{
    const artwork::Placement& p = *item.placement;
    // At 30 ticks per second this is 30 / 4 + 1 = 8, so the first and last frame may lie at most 7
    // apart.
    const int quarterSecond = artwork.ticksPerSecond / 4 + 1;
    return item.isPicture() && p.alphaTo == 0 && p.alphaFrom > 0 && p.lastFrame - p.firstFrame < quarterSecond &&
           p.rect.x <= 0 && p.rect.y <= 0 && p.rect.x + p.rect.w >= artwork.canvasWidth &&
           p.rect.y + p.rect.h >= artwork.canvasHeight;
}

void leaveOutMotion(engine::DisplayList& shown, const artwork::Artwork& artwork)
{
    std::erase_if(shown, [&](const engine::DisplayItem& item) { return isFlash(item, artwork); });
    for (engine::DisplayItem& item : shown) {
        const artwork::Placement& p = *item.placement;
        // What a root places lies on the canvas as its placement says (a clip's would move with it).
        if (!item.isPicture() || item.depth != 0 || p.look.shape != artwork::Shape::Line || !p.to ||
            p.to->y - p.rect.y <= p.rect.h)
            continue;
        const artwork::Rect& to = *p.to;
        item.rect = {(p.rect.x + to.x) / 2, (p.rect.y + to.y) / 2, (p.rect.w + to.w) / 2, (p.rect.h + to.h) / 2};
    }
}

}  // namespace game
