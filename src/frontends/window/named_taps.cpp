/*
 * Ties the owned-event templates to NamedTap, so that pushing and taking share one event type.
 */
#include "frontends/window/named_taps.h"

#include "frontends/window/owned_user_event.h"

namespace sdlfront {

void pushNamedTap(NamedTap tap) { pushOwnedEvent(std::move(tap)); }

std::unique_ptr<NamedTap> takeNamedTap(const SDL_Event& event) { return takeOwnedEvent<NamedTap>(event); }

}  // namespace sdlfront
