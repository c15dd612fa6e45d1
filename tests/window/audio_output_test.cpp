// The window's sound through SDL's own audio thread, on SDL's "disk" driver, which writes what
// the device would play to a file at the pace of a real device.
#include "engine/stage.h"
#include "frontends/window/audio_output.h"
#include "sound/sample_clock.h"
#include "sound/soundtrack.h"
#include "support/small_artwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using Pcm = std::vector<std::int16_t>;

// What the device played, once it has played at least `seconds` of it (or after a long wait).
Pcm played(const std::string& path, double seconds)
{
    const auto enough = static_cast<std::uintmax_t>(seconds * 22050 * 2);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::error_code error;
    while (std::filesystem::file_size(path, error) < enough && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    Pcm samples(bytes.size() / 2);
    std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
    return samples;
}

// SDL's audio thread may write a buffer or two of silence while the device is still paused, before
// the game's sound starts (a loaded machine shows it): those whole buffers are no part of the sound.
Pcm withoutPausedBuffers(Pcm samples, std::size_t bufferSamples)
{
    std::size_t start = 0;
    while (start + bufferSamples <= samples.size() &&
           std::all_of(samples.begin() + static_cast<std::ptrdiff_t>(start),
                       samples.begin() + static_cast<std::ptrdiff_t>(start + bufferSamples),
                       [](std::int16_t x) { return x == 0; }))
        start += bufferSamples;
    samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(start));
    return samples;
}

int loudest(const Pcm& s)
{
    int most = 0;
    for (std::int16_t x : s)
        most = std::max(most, std::abs(int{x}));
    return most;
}

class AudioOutputTest : public ::testing::Test {
protected:
    AudioOutputTest()
    {
        path = testing::TempDir() + "escape_audio_" + std::to_string(getpid()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw";
        std::filesystem::remove(path);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    }
    std::string path;
};

TEST_F(AudioOutputTest, TheDevicePlaysTheCuesOfWhatTheGameDoes)
{
    {
        sdlfront::AudioOutput audio({.muted = false, .ambience = false});
        ASSERT_TRUE(audio.start()) << SDL_GetError();
        EXPECT_FALSE(audio.muted());
        audio.frameEntered(349);  // the door: a creak
        played(path, 0.5);
    }
    const Pcm samples = played(path, 0.5);
    EXPECT_GT(loudest(samples), 3000) << "the creak did not reach the device";
    EXPECT_LT(loudest(samples), 32767);
}

// The player may turn the sound off before the sounds are made (a tap on the switch while the
// first frame is out): starting them keeps that choice.
TEST_F(AudioOutputTest, MutedTheDevicePlaysSilenceAndMKeepsTheSetting)
{
    {
        sdlfront::AudioOutput audio({.muted = false, .ambience = false});
        audio.toggleMute();
        ASSERT_TRUE(audio.start()) << SDL_GetError();
        EXPECT_TRUE(audio.muted()) << "starting the sounds undid the player's mute";
        audio.frameEntered(98);  // a step
        played(path, 0.5);
        audio.toggleMute();  // with the step over, nothing sounds either way
        EXPECT_FALSE(audio.muted());
        audio.toggleMute();
        EXPECT_TRUE(audio.muted());
    }
    const Pcm samples = played(path, 0.5);
    ASSERT_FALSE(samples.empty());
    EXPECT_EQ(loudest(samples), 0) << "sound reached the device while muted";
}

// The sounds are made only once the first frame is out; what the game did before is heard as it
// would have been, so that the device plays the title's storm from where its picture stands.
TEST_F(AudioOutputTest, WhatTheGameDidBeforeTheStartIsPlayedThroughOnItsClock)
{
    constexpr engine::Micros kStartedAt = std::chrono::milliseconds{1900};  // just before the title's first flash
    engine::Stage stage(testing_artwork::ArtworkBuilder().symbol("main", 100).build());
    {
        sdlfront::AudioOutput audio({.muted = false, .ambience = true});
        audio.listenTo(stage);
        audio.frameEntered(1);  // start-up: the title's storm
        stage.advanceTo(kStartedAt);
        ASSERT_TRUE(audio.start()) << SDL_GetError();
        played(path, 1.0);
    }
    sound::Soundtrack heard({.muted = false, .ambience = true});
    heard.frameEntered(1);
    std::vector<std::int16_t> before(static_cast<std::size_t>(sound::samplesBefore(kStartedAt)));
    heard.render(before);
    const Pcm samples = withoutPausedBuffers(played(path, 1.0), 512);
    ASSERT_GE(samples.size(), sound::samplesIn(0.9));
    Pcm expected(samples.size());
    heard.render(expected);
    EXPECT_EQ(samples, expected) << "the device did not take the storm up where the game stood";
}

// ALSA on a machine without a sound card writes lines of complaint on standard error when a
// device is opened; the game must not put them before the player. Where a card exists the device
// opens and nothing is written either, so this holds on any machine.
TEST(AudioOutputOnAlsa, StartingWritesNothingOnStandardError)
{
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    testing::internal::CaptureStderr();
    {
        sdlfront::AudioOutput audio({.muted = true, .ambience = false});
        audio.start();
    }
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(written, "") << "starting the sound wrote on standard error";
}

}  // namespace
