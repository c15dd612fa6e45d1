/*
 * Turns a signal into a flag and a byte in a pipe, so that both a check and a poll notice it. The
 * handler reaches only file-level state, so objects of the class share one flag and one write end.
 * The constructor sets these up and the destructor detaches the pipe.
 */
#include "frontends/text/stop_signals.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace textfront {

namespace {

constexpr int kCaught[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

volatile std::sig_atomic_t stopAsked = 0;
volatile std::sig_atomic_t wakeWriteFd = -1;

extern "C" void askToStop(int)
{
    // write() may change errno, which the interrupted code could be about to read.
    const int saved = errno;
    stopAsked = 1;
    if (wakeWriteFd >= 0) {
        const char byte = 0;
        [[maybe_unused]] const auto wrote = write(wakeWriteFd, &byte, 1);  // full: already readable
    }
    errno = saved;
}

}  // namespace

StopSignals::StopSignals()
{
    if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("cannot make a pipe to hear signals on");
    stopAsked = 0;
    // Set before the handlers go in, so the first signal finds the pipe.
    wakeWriteFd = pipe_[1];
    struct sigaction action {};
    action.sa_handler = askToStop;
    action.sa_flags = SA_RESETHAND;  // the second signal finds the default action
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kCaught); ++i)
        sigaction(kCaught[i], &action, &previous_[i]);
}

StopSignals::~StopSignals()
{
    // The old actions return before the pipe closes, or the handler could write to a closed
    // descriptor.
    for (std::size_t i = 0; i < std::size(kCaught); ++i)
        sigaction(kCaught[i], &previous_[i], nullptr);
    wakeWriteFd = -1;
    close(pipe_[0]);
    close(pipe_[1]);
}

bool StopSignals::asked() const { return stopAsked != 0; }

void StopSignals::sleepFor(std::chrono::milliseconds time) const
{
    pollfd wake{pipe_[0], POLLIN, 0};
    // A negative time becomes 0, since poll() would take it as no limit.
    const auto ms = std::clamp<long long>(time.count(), 0, INT_MAX);
    poll(&wake, 1, static_cast<int>(ms));  // a signal or the time: the caller looks again either way
}

}  // namespace textfront
