#include "platform/event_dispatcher.h"

#include <algorithm>

namespace platform {

// A strong registration owns its listener; a weak one only watches it. `target` is the
// listener's identity; it is compared only while the listener is alive, because expired weak
// registrations are dropped before any comparison.
struct EventDispatcher::Registration {
    ListenerPtr strong;
    std::weak_ptr<const Listener> weak;
    const Listener* target;
    bool capture;
    int priority;
    std::uint64_t order;

    ListenerPtr lock() const { return strong ? strong : weak.lock(); }
    bool expired() const { return !strong && weak.expired(); }
    // Capture registrations first, then higher priority, then earlier registration.
    bool runsBefore(const Registration& other) const
    {
        if (capture != other.capture)
            return capture;
        if (priority != other.priority)
            return priority > other.priority;
        return order < other.order;
    }
};

namespace {

template <typename Registrations>
void dropExpired(Registrations& registrations)
{
    std::erase_if(registrations, [](const auto& r) { return r.expired(); });
}

}  // namespace

void EventDispatcher::addEventListener(const std::string& type, const ListenerPtr& listener,
                                       bool useCapture, int priority, bool useWeakReference)
{
    if (!listener)
        return;
    auto& registrations = byType_[type];
    dropExpired(registrations);
    const bool known = std::any_of(registrations.begin(), registrations.end(), [&](const Registration& r) {
        return r.target == listener.get() && r.capture == useCapture;
    });
    if (known)
        return;

    Registration added{useWeakReference ? nullptr : listener, listener, listener.get(),
                       useCapture, priority, nextOrder_++};
    const auto at = std::find_if(registrations.begin(), registrations.end(),
                                 [&](const Registration& r) { return added.runsBefore(r); });
    registrations.insert(at, std::move(added));
}

void EventDispatcher::removeEventListener(const std::string& type, const ListenerPtr& listener,
                                          bool useCapture)
{
    const auto found = byType_.find(type);
    if (found == byType_.end())
        return;
    auto& registrations = found->second;
    dropExpired(registrations);
    std::erase_if(registrations, [&](const Registration& r) {
        return r.target == listener.get() && r.capture == useCapture;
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
        if (ListenerPtr listener = r.lock())
            listeners.push_back(std::move(listener));
    }
    dropExpired(found->second);
    for (const ListenerPtr& listener : listeners)
        (*listener)(event);
}

bool EventDispatcher::hasEventListener(const std::string& type) const
{
    const auto found = byType_.find(type);
    return found != byType_.end() &&
           std::any_of(found->second.begin(), found->second.end(),
                       [](const Registration& r) { return !r.expired(); });
}

}  // namespace platform
