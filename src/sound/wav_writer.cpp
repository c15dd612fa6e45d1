/*
 * Writes a header that describes an empty file, streams samples after it, then goes back to fill
 * in the two sizes that depend on their number. The stream must therefore be seekable, and
 * finish() has to follow the last append().
 */
#include "sound/wav_writer.h"

#include <string_view>

namespace sound {

namespace {

constexpr std::uint32_t kChannels = 1;
constexpr std::uint32_t kPcm = 1;
// Counted from the stream's start, where the header must begin: 12 bytes, a 24-byte format chunk
// and "data" put the second size at 40.
constexpr std::streamoff kRiffSizeAt = 4;
constexpr std::streamoff kDataSizeAt = 40;

// WAV fields are little-endian whatever the machine.
void put(std::ostream& out, std::uint32_t value, int bytes)
{
    // Lowest byte first: 22050, or 0x5622, in four bytes is 22 56 00 00.
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

void tag(std::ostream& out, std::string_view fourCharacters) { out.write(fourCharacters.data(), 4); }

}  // namespace

WavWriter::WavWriter(std::ostream& out, int sampleRate) : out_(out)
{
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    tag(out_, "RIFF");
    put(out_, kHeaderBytesAfterRiffSize, 4);
    tag(out_, "WAVE");
    tag(out_, "fmt ");
    put(out_, 16, 4);  // the format chunk's size
    put(out_, kPcm, 2);
    put(out_, kChannels, 2);
    put(out_, rate, 4);
    put(out_, rate * kBytesPerSample * kChannels, 4);  // bytes a second
    put(out_, kBytesPerSample * kChannels, 2);         // bytes a frame
    put(out_, 8 * kBytesPerSample, 2);                 // bits a sample
    tag(out_, "data");
    put(out_, 0, 4);
}

void WavWriter::append(std::span<const std::int16_t> samples)
{
    // Whole samples that still fit; the rest are dropped, keeping dataBytes_ within its limit.
    const std::size_t room = (kMostDataBytes - dataBytes_) / kBytesPerSample;
    if (samples.size() > room) {
        overflowed_ = true;
        samples = samples.first(room);
    }
    dataBytes_ += static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    for (std::int16_t s : samples)
        put(out_, static_cast<std::uint16_t>(s), 2);
}

void WavWriter::finish()
{
    out_.seekp(kRiffSizeAt);
    put(out_, kHeaderBytesAfterRiffSize + dataBytes_, 4);
    out_.seekp(kDataSizeAt);
    put(out_, dataBytes_, 4);
    out_.seekp(0, std::ios::end);
    out_.flush();
}

}  // namespace sound
