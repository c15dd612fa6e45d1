// The file a session is recorded to, as an output stream whose failures are loud. The file is
// locked against a second game recording to it at the same time. It is emptied only when the first line comes,
// once the session has started, so that a start that fails leaves an earlier record as it was.
// Each line is written out at once (a session that dies leaves what it did); a write that fails
// throws RecordError, which says why, and the file is then removed rather than left cut off.
#pragma once

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace game {

class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RecordFile {
public:
    // Throws RecordError when the file cannot be opened or is being recorded to. That it is
    // none of the game's inputs is checked before (game/output_clash.h).
    explicit RecordFile(const std::string& path);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    std::ostream& stream() { return *stream_; }

private:
    class Buffer;
    std::unique_ptr<Buffer> buffer_;
    std::unique_ptr<std::ostream> stream_;
};

}  // namespace game
