// Events and the event dispatcher: listeners registered by event type, with a capture flag, a
// priority and a weak-reference option, called synchronously when an event of their type is
// dispatched.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Event {
public:
    explicit Event(std::string type, bool bubbles = false, bool cancelable = false);
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }

    // Stops the platform's default handling of this event; only a cancelable event can be stopped.
    void preventDefault();
    bool isDefaultPrevented() const { return defaultPrevented_; }

private:
    std::string type_;
    bool bubbles_;
    bool cancelable_;
    bool defaultPrevented_ = false;
};

using Listener = std::function<void(Event&)>;
// A listener's identity is the object this pointer owns: registering the same pointer again is
// the same registration.
using ListenerPtr = std::shared_ptr<const Listener>;

ListenerPtr makeListener(Listener fn);

}  // namespace engine
