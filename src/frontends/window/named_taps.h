// Taps that name what they tap instead of a point of the window: a control of the game, a
// numbered choice of the advert or dialog on top, or a control drawn over the game (the sound
// switch), as the page's mirror of the screen for screen
// readers sends them. Each is queued as an SDL event, so that it reaches the game in its turn
// among the other input, and wakes a loop that waits for events.
#pragma once

#include "engine/display_object.h"

#include <SDL_events.h>

#include <memory>

namespace sdlfront {

struct NamedTap {
    std::weak_ptr<engine::DisplayObject> control;  // tapped when still shown
    int choice = 0;                                // from 1, instead of a control; 0: none
    int overlay = -1;  // the place of a control drawn over the game (overlay::Controls), instead; -1: none
};

void pushNamedTap(NamedTap tap);
// The tap an event of pushNamedTap carries; null for any other event. Takes it: call it once for
// each event.
std::unique_ptr<NamedTap> takeNamedTap(const SDL_Event& event);

}  // namespace sdlfront
