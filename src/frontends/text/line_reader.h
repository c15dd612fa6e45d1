// Lines from a file descriptor (a terminal or a pipe), waited for no longer than the caller
// asks, so that the game goes on in real time while the player thinks.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace textfront {

class LineReader {
public:
    explicit LineReader(int fd) : fd_(fd) {}

    enum class Result { Line, TimedOut, Ended };

    // The next line, without its end; waits at most `timeout` (none: as long as it takes). The
    // last line counts even without a line end. Ended once the input is closed and read.
    Result next(std::string& line, std::optional<std::chrono::milliseconds> timeout);

private:
    bool takeLine(std::string& line);

    int fd_;
    std::string buffered_;
    bool ended_ = false;
};

}  // namespace textfront
