/*
 * Builds events and wraps listener functions; each makeListener() call creates a new identity,
 * even for the same function.
 */
#include "engine/event.h"

#include <utility>

namespace engine {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable)
{
}

void Event::preventDefault()
{
    if (cancelable_)
        defaultPrevented_ = true;
}

ListenerPtr makeListener(Listener fn) { return std::make_shared<const Listener>(std::move(fn)); }

}  // namespace engine
