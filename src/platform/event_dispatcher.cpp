#include "platform/event_dispatcher.h"

#include <algorithm>

namespace platform {

namespace {

// A registration's listener is the one given when both share an owner, which holds even after
// a weakly registered listener is gone: a new listener never passes for a dead one.
template <typename Registration>
bool sameListener(const Registration& r, const ListenerPtr& listener, bool useCapture)
{
    return r.useCapture == useCapture && !r.weak.owner_before(listener) && !listener.owner_before(r.weak);
}

template <typename Registration>
bool expired(const Registration& r)
{
    return !r.strong && r.weak.expired();
}

// Capture registrations first, then higher priority, then earlier registration.
template <typename Registration>
bool runsBefore(const Registration& a, const Registration& b)
{
    if (a.useCapture != b.useCapture)
        return a.useCapture;
    if (a.priority != b.priority)
        return a.priority > b.priority;
    return a.order < b.order;
}

}  // namespace

void EventDispatcher::addEventListener(const std::string& type, const ListenerPtr& listener,
                                       bool useCapture, int priority, bool useWeakReference)
{
    if (!listener)
        return;
    auto& registrations = byType_[type];
    std::erase_if(registrations, expired<Registration>);
    if (std::any_of(registrations.begin(), registrations.end(),
                    [&](const Registration& r) { return sameListener(r, listener, useCapture); }))
        return;

    Registration added{useWeakReference ? nullptr : listener, listener, useCapture, priority, nextOrder_++};
    const auto at = std::find_if(registrations.begin(), registrations.end(),
                                 [&](const Registration& r) { return runsBefore(added, r); });
    registrations.insert(at, std::move(added));
}

void EventDispatcher::removeEventListener(const std::string& type, const ListenerPtr& listener,
                                          bool useCapture)
{
    const auto found = byType_.find(type);
    if (found == byType_.end())
        return;
    auto& registrations = found->second;
    std::erase_if(registrations, [&](const Registration& r) {
        return expired(r) || sameListener(r, listener, useCapture);
    });
    if (registrations.empty())
        byType_.erase(found);
}

void EventDispatcher::dispatchEvent(Event& event)
{
    const auto found = byType_.find(event.type());
    if (found == byType_.end())
        return;
    // Listeners run from a copy taken now, so that registrations made or taken away by a
    // listener count from the next dispatch on, and a listener that loses its last owner
    // meanwhile still finishes this one.
    std::vector<ListenerPtr> listeners;
    for (const Registration& r : found->second) {
        if (ListenerPtr listener = r.strong ? r.strong : r.weak.lock())
            listeners.push_back(std::move(listener));
    }
    std::erase_if(found->second, expired<Registration>);
    for (const ListenerPtr& listener : listeners)
        (*listener)(event);
}

bool EventDispatcher::hasEventListener(const std::string& type) const
{
    const auto found = byType_.find(type);
    return found != byType_.end() &&
           std::any_of(found->second.begin(), found->second.end(),
                       [](const Registration& r) { return !expired(r); });
}

}  // namespace platform
