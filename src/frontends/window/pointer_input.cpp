/*
 * Turns SDL's mouse and finger events into the presses and lifts of a single pointer. source_
 * remembers which device holds it: a press claims the pointer only while nobody does, and the lift
 * that matches it frees it, so presses and lifts alternate.
 */
#include "frontends/window/pointer_input.h"

namespace sdlfront {

std::optional<PointerEvent> PointerInput::read(const SDL_Event& event, int windowWidth, int windowHeight)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const SDL_MouseButtonEvent& b = event.button;
        if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        if (down ? source_ != Source::None : source_ != Source::Mouse)
            return std::nullopt;
        source_ = down ? Source::Mouse : Source::None;
        // The pointer is on the middle of the unit it names.
        return PointerEvent{down, b.x + 0.5, b.y + 0.5};
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: {
        const SDL_TouchFingerEvent& f = event.tfinger;
        const bool down = event.type == SDL_FINGERDOWN;
        const std::pair id{f.touchId, f.fingerId};
        // While one finger holds the pointer, a second finger's press finds it taken, and that
        // finger's lift fails on the id, so the first finger stays down.
        if (down ? source_ != Source::None : (source_ != Source::Finger || id != finger_))
            return std::nullopt;
        source_ = down ? Source::Finger : Source::None;
        finger_ = id;
        // Finger positions are fractions of the window.
        return PointerEvent{down, double(f.x) * windowWidth, double(f.y) * windowHeight};
    }
    default:
        return std::nullopt;
    }
}

}  // namespace sdlfront
