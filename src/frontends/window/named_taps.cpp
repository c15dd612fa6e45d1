#include "frontends/window/named_taps.h"

#include <SDL_timer.h>

namespace sdlfront {

namespace {

Uint32 namedTapEvent()
{
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

}  // namespace

void pushNamedTap(NamedTap tap)
{
    SDL_Event event{};
    event.type = namedTapEvent();
    event.user.timestamp = SDL_GetTicks();
    event.user.data1 = new NamedTap(std::move(tap));
    if (SDL_PushEvent(&event) != 1)
        delete static_cast<NamedTap*>(event.user.data1);
}

std::unique_ptr<NamedTap> takeNamedTap(const SDL_Event& event)
{
    if (event.type != namedTapEvent())
        return nullptr;
    return std::unique_ptr<NamedTap>(static_cast<NamedTap*>(event.user.data1));
}

}  // namespace sdlfront
