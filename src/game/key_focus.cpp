#include "game/key_focus.h"

#include "engine/display_object.h"
#include "game/screen_description.h"

#include <algorithm>

namespace game {

std::vector<std::shared_ptr<engine::DisplayObject>> KeyFocus::reachable(const engine::Stage& stage)
{
    std::vector<std::shared_ptr<engine::DisplayObject>> order;
    for (const ScreenControl& control : describeScreen(stage).controls)
        order.push_back(control.object.lock());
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
