// The synthesized sounds themselves: audible, clear of the limiter, ending in silence, and the
// ambience loops seamless and distinct.
#include "sound/sound_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using sound::Samples;

// Made once and shared. The last test compares it with a second bank made from scratch.
const sound::SoundBank& bank()
{
    static const sound::SoundBank made = sound::makeSoundBank();
    return made;
}

// The largest distance from zero on either side; an empty sound gives 0.
float peak(const Samples& s)
{
    float most = 0;
    for (float x : s)
        most = std::max(most, std::abs(x));
    return most;
}

TEST(SoundBank, EveryCueIsAudibleClearOfTheLimiterAndEndsInSilence)
{
    for (std::size_t c = 0; c < sound::kCueCount; ++c) {
        const auto cue = static_cast<sound::Cue>(c);
        const Samples& s = bank().cue(cue).samples;
        ASSERT_FALSE(s.empty()) << sound::cueName(cue);
        EXPECT_GT(peak(s), 0.1f) << sound::cueName(cue);
        EXPECT_LT(peak(s), 0.5f) << sound::cueName(cue) << ": loud enough for the limiter to bend it";
        // A cue starts out of silence, so its first sample is itself the size of the jump.
        EXPECT_LT(std::abs(s.front()), 0.01f) << sound::cueName(cue) << " starts with a click";
        // Exactly zero, not just quiet, so that the step from the cue's end into silence is no
        // jump at all.
        EXPECT_EQ(s.back(), 0.0f) << sound::cueName(cue) << " does not end in silence";
    }
    EXPECT_TRUE(bank().cue(sound::Cue::Heartbeat).loops);
    EXPECT_FALSE(bank().cue(sound::Cue::Sting).loops);
}

TEST(SoundBank, EachAmbienceLoopsWithoutASeamAndSoundsUnlikeTheOthers)
{
    for (std::size_t k = 0; k < bank().ambience.size(); ++k) {
        const auto ambience = static_cast<sound::Ambience>(k);
        const Samples& s = bank().ambience[k];
        float steepest = 0;
        // The largest step between neighbouring samples inside the loop, which is the measure for
        // the seam below.
        for (std::size_t i = 1; i < s.size(); ++i)
            steepest = std::max(steepest, std::abs(s[i] - s[i - 1]));
        // At the wrap the last sample is followed by the first, so this is one more step of the
        // wave. If steps inside the loop reach 0.02, a wrap of 0.02 passes and one of 0.03 fails.
        const float seam = std::abs(s.front() - s.back());
        EXPECT_LE(seam, steepest) << sound::ambienceName(ambience) << ": the loop jumps by " << seam
                                  << " where it wraps, more than anywhere inside it (" << steepest << ")";
        EXPECT_GT(peak(s), 0.02f) << sound::ambienceName(ambience);
        // The title's thunder stands out of its rain, and stays clear of the limiter.
        const float most = ambience == sound::Ambience::TitleStorm ? 0.45f : 0.15f;
        EXPECT_LE(peak(s), most) << sound::ambienceName(ambience) << " is not low";
    }
    // Alike sounds correlate: two of the same loop give 1.
    for (std::size_t a = 0; a < bank().ambience.size(); ++a) {
        // Starting at a + 1 takes each pair once and leaves out a loop paired with itself, which
        // would give 1.
        for (std::size_t b = a + 1; b < bank().ambience.size(); ++b) {
            const Samples &x = bank().ambience[a], &y = bank().ambience[b];
            // Sums for a normalized correlation, in which loudness cancels out: if y is x at
            // double volume, xy is 2 and xx * yy is 4 for an xx of 1, which gives 2 / 2 = 1. The
            // absolute value makes an inverted copy count as alike too.
            double xy = 0, xx = 0, yy = 0;
            for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i) {
                xy += x[i] * y[i];
                xx += x[i] * x[i];
                yy += y[i] * y[i];
            }
            EXPECT_LT(std::abs(xy) / std::sqrt(xx * yy), 0.5)
                << sound::ambienceName(static_cast<sound::Ambience>(a)) << " and "
                << sound::ambienceName(static_cast<sound::Ambience>(b)) << " sound alike";
        }
    }
}

TEST(SoundBank, EveryStartUpMakesTheSameSounds)
{
    // Compared by exact equality of the floats, so whatever noise goes into the sounds has to come
    // out the same on each run. Tests that make a bank of their own to compare with a recording
    // rely on this.
    const sound::SoundBank again = sound::makeSoundBank();
    for (std::size_t c = 0; c < sound::kCueCount; ++c)
        EXPECT_EQ(again.cues[c].samples, bank().cues[c].samples) << sound::cueName(static_cast<sound::Cue>(c));
    EXPECT_EQ(again.ambience, bank().ambience);
}

}  // namespace
