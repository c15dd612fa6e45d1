/*
 * Holds pending timers in an unsorted vector and finds the next one by scanning, so arming and
 * cancelling need keep no order. The number a timer gets is both its id and its tie-breaker among
 * equal due times.
 */
#include "engine/timers.h"

#include <algorithm>

namespace engine {

TimerId TimerQueue::arm(Micros due, std::function<void()> action)
{
    timers_.push_back({due, nextOrder_, std::move(action)});
    return nextOrder_++;
}

bool TimerQueue::cancel(TimerId id)
{
    auto it = std::find_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.order == id; });
    if (it == timers_.end())
        return false;
    timers_.erase(it);
    ++cancelled_;
    return true;
}

std::optional<Micros> TimerQueue::nextDue() const
{
    if (timers_.empty())
        return std::nullopt;
    return std::min_element(timers_.begin(), timers_.end(),
                            [](const Timer& a, const Timer& b) { return a.due < b.due; })
        ->due;
}

void TimerQueue::fireDue(Micros now)
{
    // The scan starts afresh for each timer, because an action may arm or cancel others and so
    // invalidate iterators. With orders 3 and 4 both due at 500, 3 fires first.
    for (;;) {
        auto first = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            if (it->due <= now &&
                (first == timers_.end() || std::tie(it->due, it->order) < std::tie(first->due, first->order)))
                first = it;
        }
        if (first == timers_.end())
            return;
        auto action = std::move(first->action);
        timers_.erase(first);  // dropped before it runs, so that it fires once
        ++fired_;
        action();
    }
}

}  // namespace engine
