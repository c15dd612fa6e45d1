// A file that a run writes as its result (a picture, a sound). A plain file is written beside
// its place and moved there only by keep(), once whole and once the run has succeeded, so that a
// failure leaves nothing and an earlier file as it was. A device (/dev/null, /dev/full) is
// written as it is and never removed; a pipe only where the output can stream and someone reads
// it. Nothing here ever waits: a FIFO without a reader is refused at once.
#pragma once

#include <string>

namespace common {

class OutputFile {
public:
    enum class Pipes { refused, taken };
    // `named` is how a message names the output ("the screenshot FILE"). Throws
    // std::runtime_error, "cannot write NAMED: REASON", when the file cannot be made.
    OutputFile(const std::string& path, std::string named, Pipes pipes);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Where to write: beside the place, or the device or pipe itself.
    const std::string& writtenPath() const { return written_; }
    // An open descriptor of writtenPath(), blocking; it stays owned by this object.
    int descriptor() const { return fd_; }
    // Moves what was written into its place. Throws as the constructor does.
    void keep();
    // Throws "cannot write NAMED: REASON" after removing what was written.
    [[noreturn]] void fail(const std::string& reason);

private:
    void discard();

    std::string path_, named_, written_;
    int fd_ = -1;
    bool special_ = false;  // a device or a pipe: written where it is
    bool kept_ = false;
};

// strerror(errno), or `otherwise` when errno says nothing.
std::string lastError(const char* otherwise);

}  // namespace common
