// A real-time clock that leaves out the time the process spends stopped (Ctrl-Z or SIGTSTP, or
// SIGSTOP, until SIGCONT), as the window's clock leaves out the time it is hidden: a game
// stopped during a countdown finds it where it was. SIGTSTP and SIGCONT are caught for as long
// as one of these lives. A SIGTSTP is timed exactly: its handler notes the moment and stops the
// process itself. A SIGSTOP cannot be caught, so on the continue the clock leaves out all the
// time since it was last read (the loop reads it before each wait).
#pragma once

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <ctime>

namespace frontends {

namespace stopped_time_detail {

inline std::atomic<std::int64_t> stoppedNanoseconds{0};  // SIGTSTP's stops, timed, not yet taken
inline volatile std::sig_atomic_t continuedUntimed = 0;  // a SIGCONT after a stop that was not timed
static_assert(std::atomic<std::int64_t>::is_always_lock_free, "read and written in signal handlers");

inline std::int64_t monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);  // the steady clock's own, and safe in a handler
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

inline void onContinue(int) { continuedUntimed = 1; }

inline void onStop(int)
{
    const int saved = errno;
    const std::int64_t from = monotonicNanoseconds();
    raise(SIGSTOP);  // returns once continued; SIGCONT's handler has run by then
    continuedUntimed = 0;
    stoppedNanoseconds += monotonicNanoseconds() - from;
    errno = saved;
}

}  // namespace stopped_time_detail

class RunningClock {
public:
    using Clock = std::chrono::steady_clock;

    RunningClock() : start_(Clock::now()), lastRead_(start_)
    {
        namespace detail = stopped_time_detail;
        detail::stoppedNanoseconds = 0;
        detail::continuedUntimed = 0;
        struct sigaction action {};
        sigemptyset(&action.sa_mask);
        action.sa_handler = detail::onStop;
        sigaction(SIGTSTP, &action, &previousStop_);
        action.sa_handler = detail::onContinue;
        sigaction(SIGCONT, &action, &previousContinue_);
    }
    ~RunningClock()
    {
        sigaction(SIGTSTP, &previousStop_, nullptr);
        sigaction(SIGCONT, &previousContinue_, nullptr);
    }
    RunningClock(const RunningClock&) = delete;
    RunningClock& operator=(const RunningClock&) = delete;

    // The time since the clock was made, less the time stopped.
    Clock::duration sinceStart()
    {
        namespace detail = stopped_time_detail;
        const Clock::time_point now = Clock::now();
        if (detail::continuedUntimed) {
            detail::continuedUntimed = 0;
            leftOut_ += now - lastRead_;
        }
        leftOut_ += std::chrono::nanoseconds(detail::stoppedNanoseconds.exchange(0));
        lastRead_ = now;
        return now - start_ - leftOut_;
    }

private:
    Clock::time_point start_, lastRead_;
    Clock::duration leftOut_{0};
    struct sigaction previousStop_ {};
    struct sigaction previousContinue_ {};
};

}  // namespace frontends
