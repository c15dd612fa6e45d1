// The one pointer the game follows, read from SDL's mouse and finger events: the left mouse
// button, or the first finger down until it lifts (other fingers meanwhile are ignored). SDL
// also turns each touch into mouse events (which == SDL_TOUCH_MOUSEID); those are dropped, so
// that a tap is one press and one release, not two.
#pragma once

#include <SDL_events.h>

#include <optional>
#include <utility>

namespace sdlfront {

struct PointerEvent {
    bool down;    // pressed, or lifted
    double x, y;  // in the window's own coordinates
};

class PointerInput {
public:
    // The window's size in its own coordinates (those of mouse events), which finger positions
    // are fractions of.
    std::optional<PointerEvent> read(const SDL_Event& event, int windowWidth, int windowHeight);

private:
    enum class Source { None, Mouse, Finger };
    Source source_ = Source::None;
    std::pair<SDL_TouchID, SDL_FingerID> finger_{};
};

}  // namespace sdlfront
