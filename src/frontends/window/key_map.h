// What each key of the keyboard means in the window: one of the phone's keys for the game, or
// something the window keeps for itself (fullscreen, paste into the text field).
#pragma once

#include "platform/keys.h"

#include <SDL_keyboard.h>

#include <optional>

namespace sdlfront {

enum class WindowAction { None, ToggleFullscreen, ToggleMute, Paste, DeleteBackward };

struct KeyMeaning {
    std::optional<platform::Key> game;  // the key the game gets, if any
    WindowAction action = WindowAction::None;
    bool operator==(const KeyMeaning&) const = default;
};

// The meaning of a key press with `modifiers` (SDL_Keymod bits) held; `typing` while the text
// field has the focus. `muteKey`: whether the window has sound to mute with M.
KeyMeaning meaningOf(SDL_Scancode scancode, Uint16 modifiers, bool typing, bool muteKey);

}  // namespace sdlfront
