/*
 * Splits a byte stream into lines. next() first asks takeLine() for a line already held, and only
 * then polls and reads one chunk, looping until there is a result to return. Both work on
 * buffered_, and scanned_ must go back to 0 whenever bytes are taken from its front.
 */
#include "frontends/text/line_reader.h"

#include <cerrno>

#include <poll.h>
#include <unistd.h>

namespace textfront {

LineReader::Result LineReader::takeLine(std::string& line)
{
    const std::size_t end = buffered_.find('\n', scanned_);
    if (end == std::string::npos) {
        scanned_ = buffered_.size();
        // Still inside a line already reported as TooLong, so its bytes are dropped instead of
        // piling up.
        if (skipping_) {
            buffered_.clear();
            scanned_ = 0;
            return Result::TimedOut;
        }
        if (buffered_.size() > mostLineBytes_) {
            buffered_.clear();
            scanned_ = 0;
            skipping_ = true;
            return Result::TooLong;
        }
        if (!ended_ || buffered_.empty())
            return Result::TimedOut;
        line = std::move(buffered_);
        buffered_.clear();
        scanned_ = 0;
        return Result::Line;
    }
    const bool skipped = skipping_;
    skipping_ = false;
    if (!skipped && end > mostLineBytes_) {
        buffered_.erase(0, end + 1);
        scanned_ = 0;
        return Result::TooLong;
    }
    // When skipping, the erase below removes the tail of the long line, and the recursive call,
    // with skipping_ now false, looks for the line after it.
    line = skipped ? std::string() : buffered_.substr(0, end);
    buffered_.erase(0, end + 1);
    scanned_ = 0;
    if (skipped)
        return takeLine(line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return Result::Line;
}

LineReader::Result LineReader::next(std::string& line, std::optional<std::chrono::milliseconds> timeout)
{
    for (;;) {
        const Result held = takeLine(line);
        if (held != Result::TimedOut)
            return held;
        if (ended_)
            return Result::Ended;
        pollfd watched[2] = {{fd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        const int ready = poll(watched, wakeFd_ >= 0 ? 2 : 1, timeout ? static_cast<int>(timeout->count()) : -1);
        if (ready < 0 && errno == EINTR)
            return Result::TimedOut;  // a signal: the caller looks at the time again
        // A wake wins over input that is ready too; the unread bytes stay in the descriptor.
        if (ready == 0 || (wakeFd_ >= 0 && (watched[1].revents & POLLIN)))
            return Result::TimedOut;
        char chunk[4096];
        const ssize_t got = ready < 0 ? -1 : read(fd_, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            return Result::TimedOut;
        // The loop then runs once more, so takeLine() can hand out a last line without a line end
        // before Ended is returned.
        if (got <= 0)
            ended_ = true;  // closed, or unreadable: either way no more lines come
        else
            buffered_.append(chunk, static_cast<std::size_t>(got));
    }
}

}  // namespace textfront
