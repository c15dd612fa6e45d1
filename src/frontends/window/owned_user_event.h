// SDL events that carry a value of the game's own, one event type for each type of value: the
// value goes to the heap as the event is pushed and is owned again by whoever takes the event,
// so that a push that SDL refuses leaks nothing.
#pragma once

#include <SDL_events.h>
#include <SDL_timer.h>

#include <memory>
#include <utility>

namespace sdlfront {

template <typename Value>
Uint32 ownedEventType()
{
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

template <typename Value>
void pushOwnedEvent(Value value)
{
    SDL_Event event{};
    event.type = ownedEventType<Value>();
    event.user.timestamp = SDL_GetTicks();
    event.user.data1 = new Value(std::move(value));
    if (SDL_PushEvent(&event) != 1)
        delete static_cast<Value*>(event.user.data1);
}

// The event's value, or null when the event carries none of this type.
template <typename Value>
std::unique_ptr<Value> takeOwnedEvent(const SDL_Event& event)
{
    if (event.type != ownedEventType<Value>())
        return nullptr;
    return std::unique_ptr<Value>(static_cast<Value*>(event.user.data1));
}

}  // namespace sdlfront
