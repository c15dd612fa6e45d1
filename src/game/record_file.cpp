#include "game/record_file.h"

#include "common/printable.h"

#include <cerrno>
#include <cstring>
#include <streambuf>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace game {

// Holds what is written until a flush, then writes it all; the first write empties the file.
class RecordFile::Buffer : public std::streambuf {
public:
    // `regular`: a plain file, which is emptied and may be removed (never a device or a pipe).
    Buffer(int fd, std::string path, bool regular, bool created)
        : fd_(fd), path_(std::move(path)), regular_(regular), created_(created)
    {
    }
    ~Buffer() override
    {
        if (regular_ && (failed_ || (created_ && !started_)))
            unlink(path_.c_str());  // no record cut off, and no empty one left by a start that failed
        close(fd_);
    }

protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            pending_ += traits_type::to_char_type(c);
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        pending_.append(text, static_cast<std::size_t>(count));
        return count;
    }
    int sync() override
    {
        if (!started_) {
            started_ = true;
            if (regular_ && ftruncate(fd_, 0) != 0)
                fail();
        }
        for (std::size_t done = 0; done < pending_.size();) {
            const ssize_t wrote = write(fd_, pending_.data() + done, pending_.size() - done);
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote <= 0)
                fail();
            done += static_cast<std::size_t>(wrote);
        }
        pending_.clear();
        return 0;
    }

private:
    [[noreturn]] void fail()
    {
        failed_ = true;
        throw RecordError("cannot write the record " + common::printable(path_) + ": " + std::strerror(errno));
    }

    int fd_;
    std::string path_;
    bool regular_;
    bool created_;
    bool started_ = false;
    bool failed_ = false;
    std::string pending_;
};

RecordFile::RecordFile(const std::string& path)
{
    const std::string named = "the record " + common::printable(path);
    const auto refuse = [&](const std::string& why) { throw RecordError("cannot write " + named + ": " + why); };
    struct stat before {};
    const bool existed = stat(path.c_str(), &before) == 0;
    // No O_TRUNC: an earlier record stays whole until this session's first line.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd < 0)
        refuse(std::strerror(errno));
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);  // opened without waiting on a FIFO
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        struct stat opened {};
        if (!existed && fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode))
            unlink(path.c_str());
        close(fd);
        refuse(why == EWOULDBLOCK ? "another game is recording to it" : std::strerror(why));
    }
    struct stat opened {};
    const bool regular = fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
    buffer_ = std::make_unique<Buffer>(fd, path, regular, !existed);
    stream_ = std::make_unique<std::ostream>(buffer_.get());
    // What the buffer throws reaches the caller as it is, with its reason.
    stream_->exceptions(std::ios::badbit);
}

RecordFile::~RecordFile() = default;

}  // namespace game
