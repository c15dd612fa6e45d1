#include "frontends/window/game_clock.h"

#include <algorithm>

namespace sdlfront {

engine::Micros GameClock::gameTimeAt(RealTime real)
{
    if (pausedAt_)
        real = *pausedAt_;
    real = std::max(real, last_);
    if (real - last_ > kMostCatchUp) {
        // A stall: make up one second of it and let the clock slip by the rest, so that the
        // game neither races through a burst of ticks nor stays behind afterward.
        origin_ += real - last_ - kMostCatchUp;
    }
    last_ = real;
    return real - origin_;
}

RealTime GameClock::realTimeWhen(engine::Micros gameTime) const
{
    return origin_ + std::chrono::ceil<RealTime>(std::max(gameTime, engine::Micros{0}));
}

void GameClock::pause(RealTime real)
{
    if (!pausedAt_)
        pausedAt_ = std::max(real, last_);
}

void GameClock::resume(RealTime real)
{
    if (!pausedAt_)
        return;
    const RealTime away = std::max(real, *pausedAt_) - *pausedAt_;
    origin_ += away;
    last_ += away;
    pausedAt_.reset();
}

}  // namespace sdlfront
