// The game's clock in the window: real time since the start, less the time spent in the
// background and the time a stalled frame could not make up. It runs in whole milliseconds, so
// that a recorded session's `wait MS` lines bring a replay to exactly the same moments.
#pragma once

#include "engine/timers.h"

#include <chrono>
#include <optional>

namespace sdlfront {

// Real time as SDL counts it: whole milliseconds since SDL started.
using RealTime = std::chrono::milliseconds;

class GameClock {
public:
    // The most game time that one step may cover: after a longer stall the rest is dropped.
    static constexpr std::chrono::milliseconds kMostCatchUp = std::chrono::seconds{1};

    explicit GameClock(RealTime atStart) : origin_(atStart), last_(atStart) {}

    // The game time for the real time `real`: never less than the last one given, and never
    // more than kMostCatchUp after it.
    engine::Micros gameTimeAt(RealTime real);

    // The real time when the game time reaches `gameTime` (rounded up to the next whole
    // millisecond).
    RealTime realTimeWhen(engine::Micros gameTime) const;

    // While paused (in the background) the game time stands still.
    void pause(RealTime real);
    void resume(RealTime real);
    bool paused() const { return pausedAt_.has_value(); }

private:
    RealTime origin_;  // the real time at game time 0, moved on by pauses and dropped stalls
    RealTime last_;    // the real time of the last game time given
    std::optional<RealTime> pausedAt_;
};

}  // namespace sdlfront
