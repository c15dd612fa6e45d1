#include "frontends/window/key_map.h"

#include <iterator>

namespace sdlfront {

namespace {

using engine::Key;

enum class When { Always, Typing, NotTyping };

// An empty `game` together with WindowAction::None, as in the rows for Shift or Caps Lock,
// swallows the key: it matches here and so never reaches the Key::Other fallback.
struct KeyRow {
    SDL_Scancode scancode;
    Uint16 modifiers;  // one of these must be held; 0: whatever is held
    When when;
    std::optional<Key> game;
    WindowAction action;
};

// The first row that fits decides; a key with no row reaches the game as an other key. The
// README's key table says the same for players.
constexpr KeyRow kKeyTable[] = {
    {SDL_SCANCODE_RETURN, KMOD_ALT, When::Always, std::nullopt, WindowAction::ToggleFullscreen},
    {SDL_SCANCODE_KP_ENTER, KMOD_ALT, When::Always, std::nullopt, WindowAction::ToggleFullscreen},
    {SDL_SCANCODE_F11, 0, When::Always, std::nullopt, WindowAction::ToggleFullscreen},
    {SDL_SCANCODE_ESCAPE, 0, When::Always, Key::Back, WindowAction::None},
    {SDL_SCANCODE_AC_BACK, 0, When::Always, Key::Back, WindowAction::None},
    {SDL_SCANCODE_F1, 0, When::Always, Key::Menu, WindowAction::None},
    {SDL_SCANCODE_MENU, 0, When::Always, Key::Menu, WindowAction::None},
    {SDL_SCANCODE_APPLICATION, 0, When::Always, Key::Menu, WindowAction::None},
    {SDL_SCANCODE_F3, 0, When::Always, Key::Search, WindowAction::None},
    {SDL_SCANCODE_AC_SEARCH, 0, When::Always, Key::Search, WindowAction::None},
    {SDL_SCANCODE_RETURN, 0, When::Always, Key::Enter, WindowAction::Activate},
    {SDL_SCANCODE_KP_ENTER, 0, When::Always, Key::Enter, WindowAction::Activate},
    // Playing without a pointer: the ring over the controls, in reading order.
    {SDL_SCANCODE_TAB, KMOD_SHIFT, When::Always, std::nullopt, WindowAction::FocusPrevious},
    {SDL_SCANCODE_TAB, 0, When::Always, std::nullopt, WindowAction::FocusNext},
    {SDL_SCANCODE_DOWN, 0, When::Always, std::nullopt, WindowAction::FocusNext},
    {SDL_SCANCODE_RIGHT, 0, When::Always, std::nullopt, WindowAction::FocusNext},
    {SDL_SCANCODE_UP, 0, When::Always, std::nullopt, WindowAction::FocusPrevious},
    {SDL_SCANCODE_LEFT, 0, When::Always, std::nullopt, WindowAction::FocusPrevious},
    {SDL_SCANCODE_SPACE, 0, When::NotTyping, Key::Other, WindowAction::Activate},
    // Editing the focused field: the key press still reaches the game, as on the phone.
    {SDL_SCANCODE_BACKSPACE, 0, When::Typing, Key::Other, WindowAction::DeleteBackward},
    {SDL_SCANCODE_V, KMOD_CTRL, When::Typing, std::nullopt, WindowAction::Paste},
    {SDL_SCANCODE_PASTE, 0, When::Typing, std::nullopt, WindowAction::Paste},
    {SDL_SCANCODE_M, 0, When::NotTyping, std::nullopt, WindowAction::ToggleMute},
    // The notebook; the game still gets the key, which it ignores, as before there was one.
    {SDL_SCANCODE_N, 0, When::NotTyping, Key::Other, WindowAction::ToggleNotebook},
    // A modifier on its own is no key press of the phone.
    {SDL_SCANCODE_LSHIFT, 0, When::Always, std::nullopt, WindowAction::None},
    {SDL_SCANCODE_RSHIFT, 0, When::Always, std::nullopt, WindowAction::None},
    {SDL_SCANCODE_LCTRL, 0, When::Always, std::nullopt, WindowAction::None},
    {SDL_SCANCODE_RCTRL, 0, When::Always, std::nullopt, WindowAction::None},
    {SDL_SCANCODE_LALT, 0, When::Always, std::nullopt, WindowAction::None},
    {SDL_SCANCODE_RALT, 0, When::Always, std::nullopt, WindowAction::None},
    {SDL_SCANCODE_LGUI, 0, When::Always, std::nullopt, WindowAction::None},
    {SDL_SCANCODE_RGUI, 0, When::Always, std::nullopt, WindowAction::None},
    {SDL_SCANCODE_CAPSLOCK, 0, When::Always, std::nullopt, WindowAction::None},
    {SDL_SCANCODE_MODE, 0, When::Always, std::nullopt, WindowAction::None},
};

bool fits(const KeyRow& row, SDL_Scancode scancode, Uint16 modifiers, bool typing, bool muteKey)
{
    if (row.scancode != scancode)
        return false;
    // One shared bit is enough: KMOD_ALT covers the left and the right Alt, so either will do, and
    // other modifiers held as well do not matter.
    if (row.modifiers != 0 && (modifiers & row.modifiers) == 0)
        return false;
    // With `muteKey` false the M row is passed over, and M ends as Key::Other like a letter
    // without a row.
    if (row.action == WindowAction::ToggleMute && !muteKey)
        return false;
    switch (row.when) {
    case When::Typing:
        return typing;
    case When::NotTyping:
        return !typing;
    case When::Always:
        break;
    }
    return true;
}

struct ButtonRow {
    SDL_GameControllerButton button;
    std::optional<Key> game;
    WindowAction action;
};

// Buttons have no modifiers and no typing condition, and each stands in one row, so the order here
// is free.
constexpr ButtonRow kButtonTable[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, std::nullopt, WindowAction::FocusNext},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, std::nullopt, WindowAction::FocusNext},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, std::nullopt, WindowAction::FocusPrevious},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, std::nullopt, WindowAction::FocusPrevious},
    {SDL_CONTROLLER_BUTTON_A, std::nullopt, WindowAction::Activate},
    {SDL_CONTROLLER_BUTTON_B, Key::Back, WindowAction::None},
};

}  // namespace

KeyMeaning meaningOfButton(SDL_GameControllerButton button)
{
    for (const ButtonRow& row : kButtonTable) {
        if (row.button == button)
            return {row.game, row.action};
    }
    // Unlike an unlisted key, an unlisted button is not reported as Key::Other.
    return {};
}

KeyMeaning meaningOf(SDL_Scancode scancode, Uint16 modifiers, bool typing, bool muteKey)
{
    for (const KeyRow& row : kKeyTable) {
        if (fits(row, scancode, modifiers, typing, muteKey))
            return {row.game, row.action};
    }
    // Also reached when a key has rows but none fits: Space while typing, or V while typing
    // without Ctrl, gives Key::Other and no window action.
    return {Key::Other, WindowAction::None};
}

}  // namespace sdlfront
