// The event dispatcher. Rules:
// - listeners of one type run capture registrations first, then by priority (higher first),
//   then in the order they were registered;
// - registering the same (type, listener, capture flag) again changes nothing, whatever priority
//   or weak flag the second call gives;
// - a listener added or removed during a dispatch takes effect from the next dispatch;
// - a weak registration holds its listener by weak_ptr and is dropped once the listener is gone.
#pragma once

#include "platform/event.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class EventDispatcher {
public:
    void addEventListener(const std::string& type, const ListenerPtr& listener,
                          bool useCapture = false, int priority = 0,
                          bool useWeakReference = false);
    void removeEventListener(const std::string& type, const ListenerPtr& listener,
                             bool useCapture = false);
    // Calls every live listener registered for event.type(); returns once all have run.
    void dispatchEvent(Event& event);
    bool hasEventListener(const std::string& type) const;

private:
    struct Registration {
        ListenerPtr strong;                    // null for a weak registration
        std::weak_ptr<const Listener> weak;    // always set; identifies the listener
        bool useCapture;
        int priority;
        std::uint64_t order;
    };
    std::map<std::string, std::vector<Registration>> byType_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace platform
