/*
 * Two checks on a running game, both resting on a walk over the whole control tree. One tests the
 * rules that must hold after an event and words the first breach as a message. The other keeps a
 * running heap figure across calls, so its samples have to come in rising event order, with at
 * least one inside the warm-up to set the baseline.
 */
#include "soak/soak_checks.h"

#include "engine/display_object.h"
#include "engine/timeline.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

// From the address sanitizer's runtime, which the soak is always built with: the bytes that
// the program has allocated and not yet freed.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace soak {

namespace {

// What a pending timer holds on the heap, at most: its slot and its action.
constexpr std::size_t kTimerBytes = 128;

// Every control of the main scene's tree, the scene first, whether shown or not.
std::vector<std::shared_ptr<engine::DisplayObject>> everyControl(game::Game& game)
{
    // The list doubles as the work queue: children are appended while it is walked, giving
    // breadth-first order. The loop goes by index because push_back may reallocate and invalidate
    // iterators; the timeline pointer stays good, as it points to the control and not into the
    // vector.
    std::vector<std::shared_ptr<engine::DisplayObject>> out;
    out.push_back(game.scene().shared_from_this());
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (auto* timeline = dynamic_cast<engine::Timeline*>(out[i].get())) {
            for (auto& child : timeline->children())
                out.push_back(std::move(child));
        }
    }
    return out;
}

std::optional<std::string> repeatedHandler(const engine::HandlerSet& handlers, const std::string& control,
                                           const char* what)
{
    // The first name to recur is kept: for a, b, b, a that is b.
    std::set<std::string> names;
    std::optional<std::string> twice;
    handlers.forEach([&](const engine::HandlerPtr& handler) {
        if (!names.insert(handler->name).second && !twice)
            twice = handler->name;
    });
    if (twice)
        return "\"" + control + "\" holds two " + what + " handlers named \"" + *twice + "\"";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> brokenRule(game::Game& game)
{
    for (const auto& control : everyControl(game)) {
        if (auto* timeline = dynamic_cast<engine::Timeline*>(control.get())) {
            if (timeline->frameNumber() < 1 || timeline->frameNumber() > timeline->frameCount())
                return "\"" + timeline->symbol().name + "\" is on frame " + std::to_string(timeline->frameNumber()) +
                       " of " + std::to_string(timeline->frameCount());
            if (auto broken = repeatedHandler(timeline->sceneClickHandlers(), control->name(), "scene-click"))
                return broken;
        }
        if (auto broken = repeatedHandler(control->clickHandlers(), control->name(), "click"))
            return broken;
        if (auto broken = repeatedHandler(control->pressHandlers(), control->name(), "press"))
            return broken;
    }
    const engine::Stage& stage = game.stage();
    // With 5 armed, 2 fired and 1 cancelled, exactly 2 must be pending.
    if (stage.pendingTimers() != stage.timersArmed() - stage.timersFired() - stage.timersCancelled())
        return std::to_string(stage.pendingTimers()) + " timers pending, but " + std::to_string(stage.timersArmed()) +
               " armed, " + std::to_string(stage.timersFired()) + " fired and " +
               std::to_string(stage.timersCancelled()) + " cancelled";
    return std::nullopt;
}

HeapWatch::HeapWatch(std::uint64_t warmUpEvents, std::size_t slackBytes)
    : warmUpEvents_(warmUpEvents), slackBytes_(slackBytes)
{
}

std::optional<std::string> HeapWatch::sample(std::uint64_t event, game::Game& game)
{
    // Capacity is counted, not length, since that is what a string keeps allocated.
    std::size_t held = game.stage().pendingTimers() * kTimerBytes;
    for (const auto& control : everyControl(game)) {
        if (const auto* field = dynamic_cast<const engine::TextField*>(control.get()))
            held += field->text().capacity();
    }
    // Read only after the loop, when the temporary list of controls has been freed and no longer
    // counts.
    const std::size_t allocated = __sanitizer_get_current_allocated_bytes();
    // The timer figure is an upper bound, so held may exceed allocated; the unsigned subtraction
    // would then wrap to a huge value.
    last_ = allocated > held ? allocated - held : 0;
    highest_ = std::max(highest_, last_);
    if (event <= warmUpEvents_) {
        baseline_ = highest_;
        return std::nullopt;
    }
    // Growth of exactly the slack still passes: with a baseline of 1000 and a slack of 200, 1200
    // is accepted and 1201 is reported.
    if (last_ > baseline_ + slackBytes_)
        return "the heap grew from " + std::to_string(baseline_) + " to " + std::to_string(last_) +
               " bytes (texts and pending timers left out)";
    return std::nullopt;
}

}  // namespace soak
