// What each key of the keyboard, and each button of a game controller, means in the window: one
// of the phone's keys for the game, or something the window keeps for itself (fullscreen, paste
// into the text field, the focus ring).
#pragma once

#include "engine/keys.h"

#include <SDL_gamecontroller.h>
#include <SDL_keyboard.h>

#include <optional>

namespace sdlfront {

// What the window does itself with a key. FocusNext and FocusPrevious move the focus ring over
// the screen's controls; Activate taps the control the ring is on, and where no ring is shown
// the key is the game's (`game`) instead.
enum class WindowAction {
    None,
    ToggleFullscreen,
    ToggleMute,
    ToggleNotebook,
    Paste,
    DeleteBackward,
    FocusNext,
    FocusPrevious,
    Activate
};

struct KeyMeaning {
    std::optional<engine::Key> game;  // the key the game gets, if any
    WindowAction action = WindowAction::None;
    bool operator==(const KeyMeaning&) const = default;
};

// The meaning of a key press with `modifiers` (SDL_Keymod bits) held; `typing` while the text
// field has the focus. `muteKey`: whether the window has sound to mute with M.
KeyMeaning meaningOf(SDL_Scancode scancode, Uint16 modifiers, bool typing, bool muteKey);

// The meaning of a game controller's button: the D-pad moves the ring, A taps, B is Back.
KeyMeaning meaningOfButton(SDL_GameControllerButton button);

}  // namespace sdlfront
