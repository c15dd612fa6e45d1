// The one pointer the game follows, read from SDL's mouse and finger events: the left mouse
// button, or the first finger down until it lifts (other fingers meanwhile are ignored). SDL
// also turns each touch into mouse events (which == SDL_TOUCH_MOUSEID); those are dropped, so
// that a tap is one press and one release, not two.
#pragma once

#include <SDL_events.h>

#include <optional>
#include <utility>

namespace sdlfront {

// Where the drawing goes: the window's size in its own coordinates (those of mouse events)
// and the renderer's output size in pixels (larger on a high-DPI display).
struct ViewSize {
    int windowWidth, windowHeight;
    int outputWidth, outputHeight;
};

struct PointerEvent {
    bool down;    // pressed, or lifted
    double x, y;  // in output pixels
};

class PointerInput {
public:
    std::optional<PointerEvent> read(const SDL_Event& event, const ViewSize& view);

private:
    enum class Source { None, Mouse, Finger };
    Source source_ = Source::None;
    std::pair<SDL_TouchID, SDL_FingerID> finger_{};
};

}  // namespace sdlfront
