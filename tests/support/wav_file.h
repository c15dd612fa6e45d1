// Reads back a WAV file of 16-bit PCM, as the game writes them, so that a test can look at its
// samples. Knows only the plain layout: RIFF, a "fmt " chunk, a "data" chunk.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_wav {

// Turns the bytes of a WAV file into its header values and a flat list of samples, and throws
// std::runtime_error when the layout is not the expected one. readWav() loads the file and
// parseWav() checks and decodes it, taking each number through little(). Samples stay in file
// order, so channels are interleaved.
struct WavFile {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::uint32_t riffSize = 0;
    std::vector<std::int16_t> samples;
};

// Reads count bytes, at most 4, lowest byte first: 44 AC 00 00 in hex gives 44100.
inline std::uint32_t little(const std::string& bytes, std::size_t at, int count)
{
    if (at + static_cast<std::size_t>(count) > bytes.size())
        throw std::runtime_error("the WAV file ends inside its header");
    std::uint32_t value = 0;
    // Starts at the highest byte. The unsigned char cast keeps bytes from 0x80 up from turning
    // negative and spoiling the bits above.
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

inline WavFile parseWav(const std::string& bytes)
{
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0 ||
        bytes.compare(12, 4, "fmt ") != 0 || bytes.compare(36, 4, "data") != 0)
        throw std::runtime_error("not a plain 16-bit PCM WAV file");
    WavFile wav;
    wav.riffSize = little(bytes, 4, 4);
    if (little(bytes, 20, 2) != 1)
        throw std::runtime_error("not PCM");
    wav.channels = static_cast<int>(little(bytes, 22, 2));
    wav.sampleRate = static_cast<int>(little(bytes, 24, 4));
    wav.bitsPerSample = static_cast<int>(little(bytes, 34, 2));
    const std::uint32_t dataBytes = little(bytes, 40, 4);
    // The data must run exactly to the end of the file, so a truncated file or a trailing chunk is
    // refused.
    if (44 + std::size_t{dataBytes} != bytes.size())
        throw std::runtime_error("the data chunk's size is " + std::to_string(dataBytes) + ", the file holds " +
                                 std::to_string(bytes.size() - 44));
    // The cast restores the sign: 0xFFFF becomes -1.
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2)
        wav.samples.push_back(static_cast<std::int16_t>(little(bytes, at, 2)));
    return wav;
}

inline WavFile readWav(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return parseWav(bytes.str());
}

}  // namespace testing_wav
