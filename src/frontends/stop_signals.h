// The signals that ask a session to stop (SIGINT, SIGTERM, SIGHUP, SIGQUIT), caught for as long
// as one of these lives. The first one asks the session to stop: asked() turns true and wakeFd()
// turns readable, so that a wait that polls it ends whenever the signal lands, even just before
// the wait begins. A second one ends the program at once, as if it had not been caught.
#pragma once

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <iterator>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace frontends {

namespace stop_signals_detail {

inline constexpr int kCaught[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
inline volatile std::sig_atomic_t asked = 0;
inline volatile std::sig_atomic_t wakeWriteFd = -1;

inline void hear(int)
{
    const int saved = errno;
    asked = 1;
    if (wakeWriteFd >= 0) {
        const char byte = 0;
        [[maybe_unused]] const auto wrote = write(wakeWriteFd, &byte, 1);  // full: readable already
    }
    errno = saved;
}

}  // namespace stop_signals_detail

class StopSignals {
public:
    StopSignals()
    {
        namespace detail = stop_signals_detail;
        if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
            throw std::runtime_error("cannot make a pipe to hear signals on");
        detail::asked = 0;
        detail::wakeWriteFd = pipe_[1];
        struct sigaction action {};
        action.sa_handler = detail::hear;
        action.sa_flags = SA_RESETHAND;  // the second signal finds the default action
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < std::size(detail::kCaught); ++i)
            sigaction(detail::kCaught[i], &action, &previous_[i]);
    }
    ~StopSignals()
    {
        namespace detail = stop_signals_detail;
        for (std::size_t i = 0; i < std::size(detail::kCaught); ++i)
            sigaction(detail::kCaught[i], &previous_[i], nullptr);
        detail::wakeWriteFd = -1;
        close(pipe_[0]);
        close(pipe_[1]);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    bool asked() const { return stop_signals_detail::asked != 0; }
    // Readable from the first signal on; never read, so that it stays so.
    int wakeFd() const { return pipe_[0]; }
    // Sleeps for `time`, or until a signal asks to stop.
    void sleepFor(std::chrono::milliseconds time) const
    {
        pollfd wake{pipe_[0], POLLIN, 0};
        poll(&wake, 1, static_cast<int>(std::clamp<long long>(time.count(), 0, INT_MAX)));
    }

private:
    int pipe_[2] = {-1, -1};
    struct sigaction previous_[std::size(stop_signals_detail::kCaught)]{};
};

}  // namespace frontends
