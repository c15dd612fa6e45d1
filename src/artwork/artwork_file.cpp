/*
 * Opens the path once and puts each later question to that descriptor, so that the file checked is
 * the file read even if the path changes meanwhile. Its kind and size are looked at before the
 * first read. The bytes are then gathered in chunks until read() reports the end.
 */
#include "artwork/artwork_file.h"

#include "artwork/json_document.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace artwork {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    // A copy would close the same number twice, and by then it may belong to another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::string readArtworkFile(const std::string& path)
{
    // Throws and never returns, so nothing after a failed check is reached.
    const auto fail = [&](const std::string& what) { throw ArtworkError(path + ": " + what); };
    const auto tooLarge = [&] { fail("too large: more than " + std::to_string(kMaxArtworkBytes >> 20) + " MiB"); };
    // O_NONBLOCK: opening a FIFO or a device must not wait; a regular file reads the same.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        fail(std::string("cannot open: ") + std::strerror(errno));
    struct stat about {};
    if (fstat(file.get(), &about) != 0)
        fail(std::string("cannot read: ") + std::strerror(errno));
    if (S_ISDIR(about.st_mode))
        fail("is a directory, not an artwork file");
    if (!S_ISREG(about.st_mode))
        fail("is not a regular file (a pipe, a device or a socket), not an artwork file");
    if (static_cast<std::uintmax_t>(about.st_size) > kMaxArtworkBytes)
        tooLarge();
    std::string text;
    // With the parser's padding spare behind the text, it parses the text where it lies.
    text.reserve(static_cast<std::size_t>(about.st_size) + kJsonPadding);
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = read(file.get(), chunk, sizeof chunk);
        // A signal came before any byte was read, so nothing is lost by asking again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            fail(std::string("cannot read: ") + std::strerror(errno));
        if (got == 0)
            return text;
        // Tested before the append, so text never grows past the limit; exactly 16 MiB still
        // passes.
        if (text.size() + static_cast<std::size_t>(got) > kMaxArtworkBytes)
            tooLarge();
        text.append(chunk, static_cast<std::size_t>(got));
    }
}

}  // namespace artwork
