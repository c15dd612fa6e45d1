// The window's key table: which keyboard keys are the phone's keys and which the window keeps.
#include "frontends/window/key_map.h"

#include <gtest/gtest.h>

using namespace sdlfront;
using engine::Key;

namespace {

// Two tables drive these tests: rows of inputs with the meaning wanted for them, run through
// meaningOf for the keyboard and meaningOfButton for a game controller. A meaning has two halves,
// the key the game gets and the action the window takes, and a row may want either, both or
// neither. Rows are filled by position, so a new field in the middle shifts the rest, and the two
// neighbouring bools can be swapped without a compiler error. No state passes between rows, so
// their order is free.
struct KeyCase {
    const char* what;
    SDL_Scancode scancode;
    Uint16 modifiers;
    bool typing;
    bool muteKey;
    KeyMeaning want;
};

// The same scancode comes back with one input changed to pin down what decides its meaning. M is
// ToggleMute with typing false and muteKey true, but becomes Key::Other when either flips; Tab and
// the arrows move the ring even while typing. Shift, Alt and the pasting Ctrl are given as one
// side's bit, so comparing the modifiers for equality with a two-sided mask such as KMOD_SHIFT
// would miss them.
const KeyCase kCases[] = {
    {"Escape is Back", SDL_SCANCODE_ESCAPE, KMOD_NONE, false, true, {Key::Back}},
    {"the phone's Back key", SDL_SCANCODE_AC_BACK, KMOD_NONE, false, true, {Key::Back}},
    {"Escape while typing is still Back", SDL_SCANCODE_ESCAPE, KMOD_NONE, true, true, {Key::Back}},
    {"F1 is Menu", SDL_SCANCODE_F1, KMOD_NONE, false, true, {Key::Menu}},
    {"the Menu key", SDL_SCANCODE_MENU, KMOD_NONE, false, true, {Key::Menu}},
    {"F3 is Search", SDL_SCANCODE_F3, KMOD_NONE, false, true, {Key::Search}},
    {"the Search key", SDL_SCANCODE_AC_SEARCH, KMOD_NONE, false, true, {Key::Search}},
    {"Enter taps the control in the ring, else is Enter",
     SDL_SCANCODE_RETURN,
     KMOD_NONE,
     true,
     true,
     {Key::Enter, WindowAction::Activate}},
    {"Space taps the control in the ring, else is a key",
     SDL_SCANCODE_SPACE,
     KMOD_NONE,
     false,
     true,
     {Key::Other, WindowAction::Activate}},
    {"Space in the field is typed", SDL_SCANCODE_SPACE, KMOD_NONE, true, true, {Key::Other}},
    {"Tab moves the ring on", SDL_SCANCODE_TAB, KMOD_NONE, true, true, {std::nullopt, WindowAction::FocusNext}},
    {"Shift+Tab moves it back",
     SDL_SCANCODE_TAB,
     KMOD_RSHIFT,
     false,
     true,
     {std::nullopt, WindowAction::FocusPrevious}},
    {"Down moves the ring on", SDL_SCANCODE_DOWN, KMOD_NONE, false, true, {std::nullopt, WindowAction::FocusNext}},
    {"Left moves it back", SDL_SCANCODE_LEFT, KMOD_NONE, true, true, {std::nullopt, WindowAction::FocusPrevious}},
    {"F11 stays with the window",
     SDL_SCANCODE_F11,
     KMOD_NONE,
     false,
     true,
     {std::nullopt, WindowAction::ToggleFullscreen}},
    {"Alt+Enter stays with the window",
     SDL_SCANCODE_RETURN,
     KMOD_LALT,
     false,
     true,
     {std::nullopt, WindowAction::ToggleFullscreen}},
    {"a letter is an other key", SDL_SCANCODE_A, KMOD_NONE, false, true, {Key::Other}},
    {"a typed letter reaches the game too", SDL_SCANCODE_7, KMOD_NONE, true, true, {Key::Other}},
    {"Backspace in the field deletes and reaches the game",
     SDL_SCANCODE_BACKSPACE,
     KMOD_NONE,
     true,
     true,
     {Key::Other, WindowAction::DeleteBackward}},
    {"Backspace with no field is only a key", SDL_SCANCODE_BACKSPACE, KMOD_NONE, false, true, {Key::Other}},
    {"Ctrl+V in the field pastes", SDL_SCANCODE_V, KMOD_RCTRL, true, true, {std::nullopt, WindowAction::Paste}},
    {"Ctrl+V with no field is a key", SDL_SCANCODE_V, KMOD_LCTRL, false, true, {Key::Other}},
    {"a modifier alone is no key", SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, false, true, {}},
    {"M mutes", SDL_SCANCODE_M, KMOD_NONE, false, true, {std::nullopt, WindowAction::ToggleMute}},
    {"M with no sound is a key", SDL_SCANCODE_M, KMOD_NONE, false, false, {Key::Other}},
    {"M in the field is typed", SDL_SCANCODE_M, KMOD_NONE, true, true, {Key::Other}},
};

TEST(KeyMap, EachKeyMeansWhatTheTableSays)
{
    // The halves are compared separately, so a failure shows which one is wrong, and EXPECT lets
    // the remaining rows run.
    for (const KeyCase& c : kCases) {
        const KeyMeaning got = meaningOf(c.scancode, c.modifiers, c.typing, c.muteKey);
        EXPECT_EQ(got.game, c.want.game) << c.what;
        EXPECT_EQ(got.action, c.want.action) << c.what;
    }
}

TEST(KeyMap, AGameControllersDPadMovesTheRingAPressesAndBIsBack)
{
    // X stands for a button without a meaning: its empty braces want neither a game key nor an
    // action.
    const struct {
        SDL_GameControllerButton button;
        KeyMeaning want;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {std::nullopt, WindowAction::FocusNext}},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {std::nullopt, WindowAction::FocusNext}},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, {std::nullopt, WindowAction::FocusPrevious}},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {std::nullopt, WindowAction::FocusPrevious}},
        {SDL_CONTROLLER_BUTTON_A, {std::nullopt, WindowAction::Activate}},
        {SDL_CONTROLLER_BUTTON_B, {Key::Back, WindowAction::None}},
        {SDL_CONTROLLER_BUTTON_X, {}},
    };
    // Here the whole meaning is compared at once, so SDL's name for the button is what tells the
    // failing row.
    for (const auto& c : cases)
        EXPECT_EQ(meaningOfButton(c.button), c.want) << SDL_GameControllerGetStringForButton(c.button);
}

}  // namespace
