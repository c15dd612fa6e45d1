/*
 * Opens an output, then either moves it into its place or clears it away. The constructor picks
 * between a partial file and the device or pipe itself; special_ remembers which, so that keep()
 * renames and discard() unlinks only a partial file. Failures go through fail(), which cleans up
 * itself because a constructor that throws gets no destructor call.
 */
#include "common/output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

std::string lastError(const char* otherwise) { return errno != 0 ? std::strerror(errno) : otherwise; }

OutputFile::OutputFile(const std::string& path, std::string named, Pipes pipes) : path_(path), named_(std::move(named))
{
    struct stat existing {};
    special_ = stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode);
    if (special_) {
        const bool pipe = S_ISFIFO(existing.st_mode);
        if (S_ISDIR(existing.st_mode))
            fail("it is a directory");
        if (!S_ISCHR(existing.st_mode) && !(pipe && pipes == Pipes::taken))
            fail("it is not a regular file (a pipe or a socket)");
        written_ = path;
        // A FIFO that nobody reads is refused here (ENXIO) rather than waited on.
        fd_ = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0)
            fail(errno == ENXIO ? "nothing reads from it" : std::strerror(errno));
    } else {
        // Beside the target, so that the rename in keep() stays in one directory: out.bmp in
        // process 42 is written as out.bmp.partial-42.
        written_ = path + ".partial-" + std::to_string(getpid());
        fd_ = open(written_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0644);
        if (fd_ < 0)
            fail(std::strerror(errno));
    }
    fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
}

OutputFile::~OutputFile()
{
    if (!kept_)
        discard();
}

void OutputFile::discard()
{
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
    if (!special_ && !written_.empty())
        unlink(written_.c_str());
    written_.clear();
}

void OutputFile::keep()
{
    // A failed write may be reported only by close(), so it is checked before the rename; fd_ is
    // cleared so that discard() does not close it again.
    if (fd_ >= 0 && close(fd_) != 0) {
        fd_ = -1;
        fail(std::strerror(errno));
    }
    fd_ = -1;
    if (!special_ && std::rename(written_.c_str(), path_.c_str()) != 0)
        fail(std::strerror(errno));
    kept_ = true;
}

void OutputFile::fail(const std::string& reason)
{
    discard();
    throw std::runtime_error("cannot write " + named_ + ": " + reason);
}

}  // namespace common
