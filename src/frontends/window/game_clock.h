// The game's clock in the window: real time since the start, less the time spent in the
// background and the time a stalled frame could not make up. It runs in whole milliseconds, so
// that a recorded session's `wait MS` lines bring a replay to exactly the same moments.
#pragma once

#include "engine/timers.h"

#include <cstdint>
#include <optional>

namespace sdlfront {

class GameClock {
public:
    // The most game time that one step may cover: after a longer stall the rest is dropped.
    static constexpr engine::Micros kMostCatchUp = 1'000'000;

    explicit GameClock(std::uint64_t realMsAtStart) : origin_(realMsAtStart), last_(realMsAtStart) {}

    // The game time for the real time `realMs`, in microseconds: never less than the last one
    // given, and never more than kMostCatchUp after it.
    engine::Micros gameTimeAt(std::uint64_t realMs);

    // The real time, in milliseconds, when the game time reaches `gameTime` (rounded up to the
    // next whole millisecond).
    std::uint64_t realMsWhen(engine::Micros gameTime) const;

    // While paused (in the background) the game time stands still.
    void pause(std::uint64_t realMs);
    void resume(std::uint64_t realMs);
    bool paused() const { return pausedAt_.has_value(); }

private:
    std::uint64_t origin_;  // real ms at game time 0, moved on by pauses and dropped stalls
    std::uint64_t last_;    // the real ms of the last game time given
    std::optional<std::uint64_t> pausedAt_;
};

}  // namespace sdlfront
