// When a real-time front end's screen next changes by itself: the stage's next timer, its next
// tick while something plays, or the services component's next change (a notice fading). None
// while everything waits for the player, and the front end may sleep until the next input.
#pragma once

#include "components/desktop_component.h"
#include "platform/stage.h"

#include <optional>

namespace frontends {

inline std::optional<platform::Micros> nextChange(const platform::Stage& stage,
                                                  const components::DesktopComponent* services)
{
    std::optional<platform::Micros> next;
    const auto consider = [&next](std::optional<platform::Micros> t) {
        if (t && (!next || *t < *next))
            next = t;
    };
    consider(stage.nextTimerDue());
    if (stage.anyPlaying())
        consider(stage.nextTickTime());
    if (services)
        consider(services->nextChange(stage.now()));
    return next;
}

}  // namespace frontends
