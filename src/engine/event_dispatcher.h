// The event dispatcher. Rules:
// - listeners of one type run capture registrations first, then by priority (higher first),
//   then in the order they were registered;
// - registering the same (type, listener, capture flag) again changes nothing, whatever priority
//   or weak flag the second call gives;
// - a listener added or removed during a dispatch takes effect from the next dispatch;
// - a weak registration holds its listener by weak_ptr and is dropped once the listener is gone.
// Registering and removing cost a logarithm of the number of listeners of the type, never a
// walk through all of them.
#pragma once

#include "engine/event.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine {

class EventDispatcher {
public:
    void addEventListener(const std::string& type, const ListenerPtr& listener, bool useCapture = false,
                          int priority = 0, bool useWeakReference = false);
    void removeEventListener(const std::string& type, const ListenerPtr& listener, bool useCapture = false);
    // Calls every live listener registered for event.type(); returns once all have run.
    void dispatchEvent(Event& event);
    bool hasEventListener(const std::string& type) const;

private:
    // Where a registration stands in the running order: capture first, then higher priority,
    // then earlier registration.
    struct Turn {
        bool useCapture;
        int priority;
        std::uint64_t order;
        bool operator<(const Turn& other) const;
    };
    // Who a registration is: the listener object (by its owner, which outlives a weakly held
    // listener, so a new listener never passes for one that is gone) and the capture flag.
    struct Identity {
        std::weak_ptr<const Listener> listener;
        bool useCapture;
        bool operator<(const Identity& other) const;
    };
    struct Registration {
        ListenerPtr strong;                  // null for a weak registration
        std::weak_ptr<const Listener> weak;  // always set
        bool useCapture;
    };
    struct Listeners {
        std::map<Turn, Registration> byTurn;
        std::map<Identity, Turn> turnOf;
        std::size_t liveAtLastSweep = 0;  // weak registrations whose listener is gone are swept
                                          // out once the count has doubled since
    };

    void forget(Listeners& listeners, std::map<Turn, Registration>::iterator at);
    void sweep(Listeners& listeners);

    std::map<std::string, Listeners, std::less<>> byType_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
