// Writes samples as a WAV file (16-bit PCM, one channel) as they come, so that a long recording
// never has to be held in memory. The sizes in the header are filled in by finish(), which
// needs a stream that can seek (a file).
#pragma once

#include <cstdint>
#include <ostream>
#include <span>

namespace sound {

class WavWriter {
public:
    WavWriter(std::ostream& out, int sampleRate);

    // Past the most a WAV file can hold (4 GiB of data, some 27 hours at the game's rate) the
    // samples are dropped, and the file is no longer complete.
    void append(std::span<const std::int16_t> samples);
    bool complete() const { return !overflowed_; }
    // The most samples a file holds.
    static constexpr std::uint32_t mostSamples() { return kMostDataBytes / kBytesPerSample; }
    void finish();

private:
    static constexpr std::uint32_t kBytesPerSample = 2;
    static constexpr std::uint32_t kHeaderBytesAfterRiffSize = 36;  // "WAVE", the format chunk, the data chunk's head
    static constexpr std::uint32_t kMostDataBytes = UINT32_MAX - kHeaderBytesAfterRiffSize;

    std::ostream& out_;
    std::uint32_t dataBytes_ = 0;
    bool overflowed_ = false;
};

}  // namespace sound
