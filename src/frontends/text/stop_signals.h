// The signals that ask a terminal session to stop (SIGINT, SIGTERM, SIGHUP, SIGQUIT), caught for
// as long as one of these lives. The first one asks the session to stop: asked() turns true and
// wakeFd() turns readable, so that a wait that polls it ends whenever the signal lands, even just
// before the wait begins. A second one ends the program at once, as if it had not been caught.
#pragma once

#include <chrono>
#include <csignal>

namespace textfront {

class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    bool asked() const;
    // Readable from the first signal on; never read, so that it stays so.
    int wakeFd() const { return pipe_[0]; }
    // Sleeps for `time`, or until a signal asks to stop.
    void sleepFor(std::chrono::milliseconds time) const;

private:
    int pipe_[2] = {-1, -1};
    struct sigaction previous_[4]{};
};

}  // namespace textfront
