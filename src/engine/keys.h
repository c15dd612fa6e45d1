// The phone's key presses, as the application object reports them.
#pragma once

#include "engine/event.h"

namespace engine {

enum class Key { Back, Menu, Search, Enter, Other };

inline constexpr const char* kKeyDown = "keyDown";

// Cancelable: preventDefault() stops the platform's default handling (Back leaving the app).
class KeyboardEvent : public Event {
public:
    explicit KeyboardEvent(Key key) : Event(kKeyDown, false, true), key_(key) {}
    Key key() const { return key_; }

private:
    Key key_;
};

}  // namespace engine
