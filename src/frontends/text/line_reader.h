// Lines from a file descriptor (a terminal or a pipe), waited for no longer than the caller
// asks, so that the game goes on in real time while the player thinks.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace textfront {

class LineReader {
public:
    // A wait also ends once `wakeFd` (when given) turns readable: a signal's self-pipe.
    explicit LineReader(int fd, int wakeFd = -1) : fd_(fd), wakeFd_(wakeFd) {}

    enum class Result { Line, TimedOut, Ended };

    // The next line, without its end; waits at most `timeout` (none: as long as it takes), and
    // TimedOut as well when woken. The last line counts even without a line end. Ended once the
    // input is closed and read.
    Result next(std::string& line, std::optional<std::chrono::milliseconds> timeout);

private:
    bool takeLine(std::string& line);

    int fd_;
    int wakeFd_;
    std::string buffered_;
    bool ended_ = false;
};

}  // namespace textfront
