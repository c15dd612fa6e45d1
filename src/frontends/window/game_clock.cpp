#include "frontends/window/game_clock.h"

#include <algorithm>

namespace sdlfront {

namespace {
constexpr std::uint64_t kMostCatchUpMs = GameClock::kMostCatchUp / 1000;
}

engine::Micros GameClock::gameTimeAt(std::uint64_t realMs)
{
    if (pausedAt_)
        realMs = *pausedAt_;
    realMs = std::max(realMs, last_);
    if (realMs - last_ > kMostCatchUpMs) {
        // A stall: make up one second of it and let the clock slip by the rest, so that the
        // game neither races through a burst of ticks nor stays behind afterward.
        origin_ += realMs - last_ - kMostCatchUpMs;
    }
    last_ = realMs;
    return static_cast<engine::Micros>(realMs - origin_) * 1000;
}

std::uint64_t GameClock::realMsWhen(engine::Micros gameTime) const
{
    const auto ms = static_cast<std::uint64_t>(std::max<engine::Micros>(gameTime, 0) + 999) / 1000;
    return origin_ + ms;
}

void GameClock::pause(std::uint64_t realMs)
{
    if (!pausedAt_)
        pausedAt_ = std::max(realMs, last_);
}

void GameClock::resume(std::uint64_t realMs)
{
    if (!pausedAt_)
        return;
    const std::uint64_t away = std::max(realMs, *pausedAt_) - *pausedAt_;
    origin_ += away;
    last_ += away;
    pausedAt_.reset();
}

}  // namespace sdlfront
