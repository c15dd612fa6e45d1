#include "engine/event_dispatcher.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace engine {

namespace {

template <typename Registration>
bool expired(const Registration& r)
{
    return !r.strong && r.weak.expired();
}

}  // namespace

bool EventDispatcher::Turn::operator<(const Turn& other) const
{
    // A capture registration (true) runs first, a higher priority first, an earlier one first.
    return std::tuple(!useCapture, -static_cast<std::int64_t>(priority), order) <
           std::tuple(!other.useCapture, -static_cast<std::int64_t>(other.priority), other.order);
}

bool EventDispatcher::Identity::operator<(const Identity& other) const
{
    if (useCapture != other.useCapture)
        return useCapture < other.useCapture;
    return listener.owner_before(other.listener);
}

void EventDispatcher::addEventListener(const std::string& type, const ListenerPtr& listener, bool useCapture,
                                       int priority, bool useWeakReference)
{
    if (!listener)
        return;
    Listeners& listeners = byType_[type];
    const auto [identity, added] = listeners.turnOf.try_emplace(Identity{listener, useCapture});
    if (!added)
        return;
    const Turn turn{useCapture, priority, nextOrder_++};
    identity->second = turn;
    listeners.byTurn.emplace(turn, Registration{useWeakReference ? nullptr : listener, listener, useCapture});
    // Listeners that come and go weakly without a dispatch in between would pile up; sweeping
    // when their number has doubled costs each registration a constant share.
    if (listeners.byTurn.size() >= 2 * std::max<std::size_t>(listeners.liveAtLastSweep, 16))
        sweep(listeners);
}

void EventDispatcher::removeEventListener(const std::string& type, const ListenerPtr& listener, bool useCapture)
{
    const auto found = byType_.find(type);
    if (found == byType_.end())
        return;
    Listeners& listeners = found->second;
    const auto identity = listeners.turnOf.find(Identity{listener, useCapture});
    if (identity != listeners.turnOf.end())
        forget(listeners, listeners.byTurn.find(identity->second));
    if (listeners.byTurn.empty())
        byType_.erase(found);
}

void EventDispatcher::forget(Listeners& listeners, std::map<Turn, Registration>::iterator at)
{
    listeners.turnOf.erase(Identity{at->second.weak, at->second.useCapture});
    listeners.byTurn.erase(at);
}

void EventDispatcher::sweep(Listeners& listeners)
{
    for (auto it = listeners.byTurn.begin(); it != listeners.byTurn.end();) {
        const auto next = std::next(it);
        if (expired(it->second))
            forget(listeners, it);
        it = next;
    }
    listeners.liveAtLastSweep = listeners.byTurn.size();
}

void EventDispatcher::dispatchEvent(Event& event)
{
    const auto found = byType_.find(event.type());
    if (found == byType_.end())
        return;
    // Listeners run from a copy taken now, so that registrations made or taken away by a
    // listener count from the next dispatch on, and a listener that loses its last owner
    // meanwhile still finishes this one. The dispatch passes every registration anyway, so it
    // sweeps out the weak ones whose listener is gone.
    std::vector<ListenerPtr> running;
    sweep(found->second);
    for (const auto& [turn, r] : found->second.byTurn) {
        if (ListenerPtr listener = r.strong ? r.strong : r.weak.lock())
            running.push_back(std::move(listener));
    }
    if (found->second.byTurn.empty())
        byType_.erase(found);
    for (const ListenerPtr& listener : running)
        (*listener)(event);
}

bool EventDispatcher::hasEventListener(const std::string& type) const
{
    const auto found = byType_.find(type);
    return found != byType_.end() && std::any_of(found->second.byTurn.begin(), found->second.byTurn.end(),
                                                 [](const auto& entry) { return !expired(entry.second); });
}

}  // namespace engine
