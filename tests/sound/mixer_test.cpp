// The mixer: cues come out as the bank made them, silence is exact, the ambience crossfades, and
// nothing ever reaches full scale.
#include "sound/mixer.h"
#include "sound/sample_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using sound::Cue;
using sound::kSampleRate;
using Pcm = std::vector<std::int16_t>;
using namespace std::chrono_literals;

// Built on the first call and kept in a static, so the mixers here share one bank, and the samples
// a test expects are read from the same bank its mixer plays.
const std::shared_ptr<const sound::SoundBank>& bank()
{
    static const auto made = std::make_shared<const sound::SoundBank>(sound::makeSoundBank());
    return made;
}

Pcm render(sound::Mixer& mixer, std::size_t count)
{
    Pcm out(count);
    mixer.render(out);
    return out;
}

// Turns the bank's float samples into the 16-bit values the mixer is expected to put out. Rounding
// is to nearest, halves away from zero: 0.5 gives 16383.5 and so 16384. The comparisons are exact,
// so a different scale or rounding in the mixer would fail them.
Pcm pcm(const sound::Samples& s)
{
    Pcm out;
    for (float x : s)
        out.push_back(static_cast<std::int16_t>(std::lround(x * 32767.0f)));
    return out;
}

// The first sample at or after `from` that is not zero, or the size.
std::size_t firstSound(const Pcm& s, std::size_t from = 0)
{
    // `from` must not exceed the size, or the search would start past the end. A wholly silent
    // stretch gives the size, which is how the tests check for silence.
    return static_cast<std::size_t>(
        std::find_if(s.begin() + static_cast<std::ptrdiff_t>(from), s.end(), [](std::int16_t x) { return x != 0; }) -
        s.begin());
}

TEST(Mixer, EachCueComesOutAsMadeThenExactSilence)
{
    for (std::size_t c = 0; c < sound::kCueCount; ++c) {
        const auto cue = static_cast<Cue>(c);
        // A looping cue has no end after which silence could be expected.
        if (bank()->cue(cue).loops)
            continue;
        sound::Mixer mixer(bank());
        EXPECT_EQ(firstSound(render(mixer, 1000)), 1000u) << "before " << sound::cueName(cue);
        mixer.play(cue);
        const Pcm want = pcm(bank()->cue(cue).samples);
        // The extra second shows the silence after the cue, and keeps `got` longer than `want`, as
        // std::equal needs here.
        const Pcm got = render(mixer, want.size() + kSampleRate);
        EXPECT_TRUE(std::equal(want.begin(), want.end(), got.begin()))
            << sound::cueName(cue) << " is changed by the mix";
        EXPECT_EQ(firstSound(got, want.size()), got.size()) << "after " << sound::cueName(cue);
    }
}

TEST(Mixer, TheHeartbeatLoopsUntilStoppedThenFadesToSilence)
{
    sound::Mixer mixer(bank());
    mixer.play(Cue::Heartbeat);
    const Pcm beat = pcm(bank()->cue(Cue::Heartbeat).samples);
    // Three lengths take the loop over its seam twice.
    const Pcm got = render(mixer, 3 * beat.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        ASSERT_EQ(got[i], beat[i % beat.size()]) << "sample " << i;
    mixer.stop(Cue::Heartbeat);
    const Pcm after = render(mixer, kSampleRate);
    const auto fade = static_cast<std::size_t>(sound::samplesBefore(30ms)) + 1;
    EXPECT_EQ(firstSound(after, fade), after.size()) << "still sounding " << fade << " samples after the stop";
}

TEST(Mixer, TheAmbienceCrossfadesToTheNewKindAndFadesOutToSilence)
{
    using sound::Ambience;
    const auto crossfade = static_cast<std::size_t>(sound::samplesBefore(600ms)) + 1;
    sound::Mixer mixer(bank());
    mixer.setAmbience(Ambience::SideView);
    // One second outlasts the 600 ms crossfade, so the side view is fully in before the change.
    render(mixer, kSampleRate);
    mixer.setAmbience(Ambience::Passage);
    const Pcm got = render(mixer, 2 * crossfade);
    // Once the crossfade is over, only the new loop sounds, from where it started.
    const Pcm passage = pcm(bank()->ambienceOf(Ambience::Passage));
    // There is no wrap on the index, so the passage loop must hold at least twice `crossfade`
    // samples.
    for (std::size_t i = crossfade; i < got.size(); ++i)
        ASSERT_EQ(got[i], passage[i]) << "sample " << i << " after the change";
    mixer.setAmbience(std::nullopt);
    const Pcm after = render(mixer, 2 * crossfade);
    // Sound must still come within the fade: a mixer that cut off at once would give the full size
    // here and fail.
    EXPECT_LT(firstSound(after), crossfade);
    EXPECT_EQ(firstSound(after, crossfade), after.size()) << "the ambience still sounds after fading out";
}

TEST(Mixer, NoPileUpReachesFullScale)
{
    sound::Mixer mixer(bank());
    mixer.setAmbience(sound::Ambience::Junction);
    int loudest = 0;
    for (int round = 0; round < 40; ++round) {
        for (std::size_t c = 0; c < sound::kCueCount; ++c)
            mixer.play(static_cast<Cue>(c));
        // The stretches grow from 50 to 1493 samples, so the cues pile up at changing offsets.
        for (std::int16_t s : render(mixer, 50 + 37 * static_cast<std::size_t>(round)))
            loudest = std::max(loudest, std::abs(int{s}));
    }
    EXPECT_GT(loudest, 20000) << "the pile-up never got loud: nothing tested";
    // Integer arithmetic: 32767 * 9 / 10 is 29490, so 29490 passes and 29491 fails.
    EXPECT_LT(loudest, 32767 * 9 / 10 + 1) << "the limiter let a sample past nine tenths of full scale";
}

}  // namespace
