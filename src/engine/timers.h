// One-shot timers on the stage's clock. A timer armed at time t with a delay d is due at t + d,
// fires once, never sooner, and is then dropped. Timers due together fire in the order armed.
// A pending timer can be cancelled by the id that arming it gave; it then never fires.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

// The stage's time: how long since the start, in whole microseconds. Delays and lengths are
// std::chrono durations too, and mix with it without any hand-written conversion.
using Micros = std::chrono::microseconds;
using TimerId = std::uint64_t;

class TimerQueue {
public:
    TimerId arm(Micros due, std::function<void()> action);
    // Drops the pending timer of that id; false when it has fired or was cancelled already.
    bool cancel(TimerId id);
    std::optional<Micros> nextDue() const;
    // Fires every timer due at or before `now`, earliest first; timers armed meanwhile that
    // are due by then fire too.
    void fireDue(Micros now);
    std::size_t pending() const { return timers_.size(); }
    // Counts since the start, for checks that no timer is lost or fires twice.
    std::uint64_t armed() const { return nextOrder_; }
    std::uint64_t fired() const { return fired_; }
    std::uint64_t cancelled() const { return cancelled_; }

private:
    struct Timer {
        Micros due;
        std::uint64_t order;
        std::function<void()> action;
    };
    std::vector<Timer> timers_;
    std::uint64_t nextOrder_ = 0;
    std::uint64_t fired_ = 0;
    std::uint64_t cancelled_ = 0;
};

}  // namespace engine
