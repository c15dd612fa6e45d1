#include "game/key_focus.h"

#include "engine/display_object.h"
#include "game/reading_order.h"
#include "game/screen_description.h"

#include <algorithm>

namespace game {

namespace {

using Target = KeyFocus::Target;

// Where the focus comes to on a screen it has not stood on yet: the control whose page covers
// the game, or else the first of the screen's own controls.
std::optional<std::size_t> landing(const std::vector<Target>& order, const KeyFocus::Over& over)
{
    const auto at = std::find_if(order.begin(), order.end(), [&](const Target& t) {
        return over.covering ? t.over == over.covering : t.control != nullptr;
    });
    if (at == order.end())
        return std::nullopt;
    return static_cast<std::size_t>(at - order.begin());
}

}  // namespace

std::vector<Target> KeyFocus::reachable(const engine::Stage& stage, const Over& over)
{
    std::vector<Target> targets;
    std::vector<artwork::Rect> rects;
    if (!over.covering) {
        for (const ScreenControl& control : describeScreen(stage).controls) {
            targets.push_back({control.object.lock(), std::nullopt});
            rects.push_back(control.rect);
        }
    }
    for (std::size_t i = 0; i < over.targets.size(); ++i) {
        targets.push_back({nullptr, i});
        rects.push_back(over.targets[i]);
    }
    std::vector<Target> order;
    order.reserve(targets.size());
    for (const std::size_t i : readingOrder(rects))
        order.push_back(targets[i]);
    return order;
}

Target KeyFocus::current(const engine::Stage& stage, const Over& over)
{
    if (!shown_)
        return {};
    if (onOver_ && *onOver_ < over.targets.size())
        return {nullptr, onOver_};
    auto on = on_.lock();
    if (on && on->isAttached() && !over.covering)
        return {on, std::nullopt};
    const auto order = reachable(stage, over);
    const auto at = landing(order, over);
    if (!at)
        return {};
    standOn(order[*at]);
    return order[*at];
}

void KeyFocus::step(const engine::Stage& stage, const Over& over, int by)
{
    const auto order = reachable(stage, over);
    if (order.empty())
        return;
    // From where the focus is drawn now: on the first control of a screen whose old one is gone.
    const Target on = current(stage, over);
    const auto at = on ? std::find(order.begin(), order.end(), on) : order.end();
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    std::ptrdiff_t index = 0;
    if (at != order.end())
        index = ((at - order.begin()) + by + count) % count;
    else
        index = by > 0 ? static_cast<std::ptrdiff_t>(landing(order, over).value_or(0)) : count - 1;
    standOn(order[static_cast<std::size_t>(index)]);
    shown_ = true;
}

void KeyFocus::standOn(const Target& target)
{
    on_ = target.control;
    onOver_ = target.over;
}

}  // namespace game
