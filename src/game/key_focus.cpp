#include "game/key_focus.h"

#include "engine/display_object.h"
#include "engine/timeline.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace game {

namespace {

// Controls whose middles lie less than this apart, up or down, read as one row.
constexpr double kRowHeight = 48;

struct Placed {
    std::shared_ptr<engine::DisplayObject> control;
    double x, y;  // its middle on the canvas
};

// A clip that holds no control of its own and has no handler does nothing when tapped (the
// title's storm, the encounter's countdown): the ring passes over it.
bool takesNoTap(const engine::DisplayObject& object)
{
    return object.asTimeline() && object.clickHandlers().empty() && object.pressHandlers().empty();
}

}  // namespace

std::vector<std::shared_ptr<engine::DisplayObject>> KeyFocus::reachable(const engine::Stage& stage)
{
    const engine::DisplayList shown = stage.displayList();
    std::unordered_set<const engine::DisplayObject*> holders;  // clips that hold controls of their own
    for (const engine::DisplayItem& item : shown) {
        if (item.isPicture())
            continue;
        for (const engine::DisplayObject* up = item.container; up; up = up->container())
            holders.insert(up);
    }
    std::vector<Placed> placed;
    for (const engine::DisplayItem& item : shown) {
        if (item.isPicture() || holders.contains(item.object) || takesNoTap(*item.object) || item.opacity <= 0 ||
            item.rect.w <= 0 || item.rect.h <= 0)
            continue;
        placed.push_back({std::const_pointer_cast<engine::DisplayObject>(item.object->shared_from_this()),
                          item.rect.x + item.rect.w / 2, item.rect.y + item.rect.h / 2});
    }
    // Rows from the top, each begun by the highest control not yet in one, and read from the left.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.y < b.y; });
    for (auto row = placed.begin(); row != placed.end();) {
        const double top = row->y;
        const auto end = std::find_if(row, placed.end(), [top](const Placed& p) { return p.y - top >= kRowHeight; });
        std::stable_sort(row, end, [](const Placed& a, const Placed& b) { return a.x < b.x; });
        row = end;
    }
    std::vector<std::shared_ptr<engine::DisplayObject>> order;
    order.reserve(placed.size());
    for (Placed& p : placed)
        order.push_back(std::move(p.control));
    return order;
}

std::shared_ptr<engine::DisplayObject> KeyFocus::current(const engine::Stage& stage)
{
    if (!shown_)
        return nullptr;
    auto on = on_.lock();
    if (on && on->isAttached())
        return on;
    const auto order = reachable(stage);
    if (order.empty())
        return nullptr;
    on_ = order.front();
    return order.front();
}

void KeyFocus::step(const engine::Stage& stage, int by)
{
    const auto order = reachable(stage);
    if (order.empty())
        return;
    // From where the focus is drawn now: on the first control of a screen whose old one is gone.
    const auto on = current(stage);
    const auto at = on ? std::find(order.begin(), order.end(), on) : order.end();
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    std::ptrdiff_t index = 0;
    if (at != order.end())
        index = ((at - order.begin()) + by + count) % count;
    else
        index = by > 0 ? 0 : count - 1;
    on_ = order[static_cast<std::size_t>(index)];
    shown_ = true;
}

}  // namespace game
