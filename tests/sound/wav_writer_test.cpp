/*
 * Writes recordings into a string stream and parses the bytes back, checking both the samples and
 * the header fields.
 */
#include "sound/wav_writer.h"

#include "support/wav_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

TEST(WavWriter, WritesAPlainWavInPiecesThatReadsBackSampleForSample)
{
    // Both ends of the 16-bit range are included, and the split in two shows that a second append
    // continues the first.
    const std::vector<std::int16_t> first = {0, 1, -1, 32767, -32768}, second = {1234, -4321, 0};
    std::ostringstream out;
    sound::WavWriter wav(out, 22050);
    wav.append(first);
    wav.append(second);
    wav.finish();
    const std::string bytes = out.str();
    const auto got = testing_wav::parseWav(bytes);
    EXPECT_EQ(got.channels, 1);
    EXPECT_EQ(got.sampleRate, 22050);
    EXPECT_EQ(got.bitsPerSample, 16);
    // The RIFF size leaves out its own first 8 bytes: 44 of header and 16 of samples make 60, so
    // 52.
    EXPECT_EQ(got.riffSize, bytes.size() - 8);
    EXPECT_EQ(got.samples, (std::vector<std::int16_t>{0, 1, -1, 32767, -32768, 1234, -4321, 0}));
    // The byte rate and block alignment, which players rely on.
    EXPECT_EQ(testing_wav::little(bytes, 28, 4), 44100u);
    EXPECT_EQ(testing_wav::little(bytes, 32, 2), 2u);
}

TEST(WavWriter, AnEmptyRecordingIsAValidFile)
{
    std::ostringstream out;
    sound::WavWriter wav(out, 22050);
    wav.finish();
    const auto got = testing_wav::parseWav(out.str());
    EXPECT_TRUE(got.samples.empty());
    // With no samples, just the 44-byte header is left, and 44 - 8 = 36.
    EXPECT_EQ(got.riffSize, 36u);
}

}  // namespace
