// Lines from a file descriptor (a terminal or a pipe), waited for no longer than the caller
// asks, so that the game goes on in real time while the player thinks. Input is read only when
// the caller asks for a line, and a line is capped as the script driver caps its lines: what is
// held never passes the cap and a chunk, and each byte is looked at once.
#pragma once

#include "game/script_grammar.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace textfront {

class LineReader {
public:
    // A wait also ends once `wakeFd` (when given) turns readable: a signal's self-pipe.
    explicit LineReader(int fd, int wakeFd = -1, std::size_t mostLineBytes = kMostLineBytes)
        : fd_(fd), wakeFd_(wakeFd), mostLineBytes_(mostLineBytes)
    {
    }

    // A script's cap on its lines: room for `type` of a long text.
    static constexpr std::size_t kMostLineBytes = game::kMaxScriptLineBytes;

    // TooLong: a line passed the cap; the rest of it, up to its line end, is passed over.
    enum class Result { Line, TooLong, TimedOut, Ended };

    // The next line, without its end; waits at most `timeout` (none: as long as it takes), and
    // TimedOut as well when woken. The last line counts even without a line end. Ended once the
    // input is closed and read.
    Result next(std::string& line, std::optional<std::chrono::milliseconds> timeout);

private:
    // A whole line from what is held, or TimedOut when none is there yet.
    Result takeLine(std::string& line);

    int fd_;
    int wakeFd_;
    std::size_t mostLineBytes_;
    std::string buffered_;
    std::size_t scanned_ = 0;  // bytes of buffered_ known to hold no line end
    bool skipping_ = false;    // passing over the rest of a line too long
    bool ended_ = false;
};

}  // namespace textfront
