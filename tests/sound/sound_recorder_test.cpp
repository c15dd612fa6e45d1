// The sound of a game on a virtual clock: each event heard at its game time, mute and the
// ambience switch kept.
#include "sound/sound_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

using Pcm = std::vector<std::int16_t>;
using sound::samplesBefore;
using namespace std::chrono_literals;

// The callback holds `this`, so a Recording must stay where it was built: a copy's recorder would
// still write into the first one's samples. `samples` is declared before `recorder`, so it exists
// before the recorder is built and is destroyed after it.
struct Recording {
    Pcm samples;
    sound::SoundRecorder recorder;
    explicit Recording(sound::SoundOptions options)
        : recorder(options,
                   [this](std::span<const std::int16_t> s) { samples.insert(samples.end(), s.begin(), s.end()); })
    {
    }
};

std::size_t firstSound(const Pcm& s, std::size_t from)
{
    return static_cast<std::size_t>(
        std::find_if(s.begin() + static_cast<std::ptrdiff_t>(from), s.end(), [](std::int16_t x) { return x != 0; }) -
        s.begin());
}

TEST(SoundRecorder, EachEventSoundsAtItsGameTime)
{
    // A second bank, made only for comparison; the exact match below relies on makeSoundBank
    // giving the same samples each time.
    const auto bank = sound::makeSoundBank();
    Recording r({.muted = false, .ambience = false});
    const engine::Micros door = 1500ms, wrong = 2500ms, end = 4000ms;
    r.recorder.frameEntered(349, door);
    r.recorder.controlRouted("playBut10", true, wrong);
    r.recorder.catchUp(end);
    // The length follows from game time alone, so a sample's index can be worked out from the
    // moment it belongs to.
    ASSERT_EQ(r.samples.size(), static_cast<std::size_t>(samplesBefore(end)));
    const auto at = [](engine::Micros t) { return static_cast<std::size_t>(samplesBefore(t)); };
    EXPECT_EQ(firstSound(r.samples, 0), at(door) + 1) << "the creak starts from silence, its first sample is 0";
    const auto& buzz = bank.cue(sound::Cue::Buzz).samples;
    // The buzz must match from its first sample at 2500 ms, so a start one sample early or late
    // fails.
    for (std::size_t i = 0; i < buzz.size(); ++i) {
        // The creak has faded out by then: what sounds is the buzz alone.
        ASSERT_EQ(r.samples[at(wrong) + i], std::lround(buzz[i] * 32767.0f)) << "buzz sample " << i;
    }
    EXPECT_EQ(firstSound(r.samples, at(wrong) + buzz.size()), r.samples.size());
}

TEST(SoundRecorder, MutedOrWithoutAmbienceAHeldLocationIsSilentAfterItsStep)
{
    const engine::Micros end = 3000ms;
    // The step starts at 0 ms and is given 0.2 s to die away; sound after that can only be the
    // ambience.
    const std::size_t afterStep = sound::samplesIn(0.2);
    for (const auto options :
         {sound::SoundOptions{.muted = false, .ambience = true}, sound::SoundOptions{.muted = false, .ambience = false},
          sound::SoundOptions{.muted = true, .ambience = true}}) {
        Recording r(options);
        r.recorder.frameEntered(98, 0ms);
        r.recorder.catchUp(end);
        // Muting does not shorten the recording: the samples still come, as zeros.
        ASSERT_EQ(r.samples.size(), static_cast<std::size_t>(samplesBefore(end)));
        const bool silent = firstSound(r.samples, afterStep) == r.samples.size();
        // Of the three settings, only unmuted with ambience is expected to sound after the step.
        EXPECT_EQ(silent, options.muted || !options.ambience)
            << "muted " << options.muted << ", ambience " << options.ambience;
        // Checked from sample 0, since the test above skips the first 0.2 s, where a step would be
        // heard.
        if (options.muted) {
            EXPECT_EQ(firstSound(r.samples, 0), r.samples.size()) << "the step sounded while muted";
        }
    }
}

}  // namespace
