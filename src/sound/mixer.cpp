/*
 * Sums cue and ambience voices into blocks of floats, bends each sum below full scale and writes
 * it as 16-bit samples. Starting, stopping and changing ambience only set voices up; gains and
 * positions advance in render alone, which also silences a voice that has ended or faded out.
 * Voices point into the bank's samples without owning them, so the shared bank_ must live as long
 * as they do.
 */
#include "sound/mixer.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

constexpr float kRestartFadeSeconds = 0.008f;
constexpr float kStopFadeSeconds = 0.03f;
constexpr float kCrossfadeSeconds = 0.6f;

// Below the knee the sum passes unchanged; above it, it bends smoothly (same slope at the knee)
// toward the ceiling and never reaches it.
constexpr float kKnee = 0.5f;
constexpr float kCeiling = 0.9f;
// Samples mixed at a time: the mix buffer lives on the stack, so the audio thread never
// allocates.
constexpr std::size_t kBlock = 256;

// The gain step that crosses from 0 to 1 in that time; a voice at gain 0.5 fades out in half of
// it.
float perSample(float seconds) { return 1.0f / (seconds * kSampleRate); }

float limit(float x)
{
    const float size = std::abs(x);
    if (size <= kKnee)
        return x;
    // For x = 1.3, (1.3 - 0.5) / 0.4 is 2, whose tanh is about 0.964, so the result is about
    // 0.886.
    const float bent = kKnee + (kCeiling - kKnee) * std::tanh((size - kKnee) / (kCeiling - kKnee));
    return std::copysign(bent, x);
}

std::int16_t toSample(float x) { return static_cast<std::int16_t>(std::lround(limit(x) * 32767.0f)); }

}  // namespace

void Mixer::Voice::start(const Samples& s, bool loop, float fromGain, float toGain, float perSampleStep)
{
    samples = &s;
    position = 0;
    loops = loop;
    gain = fromGain;
    fadeTo(toGain, perSampleStep);
}

void Mixer::Voice::fadeTo(float toGain, float perSampleStep)
{
    target = toGain;
    step = perSampleStep;
}

void Mixer::Voice::addTo(std::span<float> mix)
{
    for (float& out : mix) {
        if (!samples)
            return;
        // The clamp lands the gain exactly on its target, which the comparison with zero below
        // relies on.
        gain = gain < target ? std::min(target, gain + step) : std::max(target, gain - step);
        out += gain * (*samples)[position];
        if (++position == samples->size()) {
            position = 0;
            if (!loops)
                samples = nullptr;
        }
        if (gain == 0 && target == 0)
            samples = nullptr;
    }
}

void Mixer::Voices::addTo(std::span<float> mix)
{
    sounding.addTo(mix);
    fading.addTo(mix);
}

Mixer::Mixer(std::shared_ptr<const SoundBank> bank) : bank_(std::move(bank)) {}

void Mixer::play(Cue cue)
{
    Voices& voices = cues_[static_cast<std::size_t>(cue)];
    if (voices.sounding.samples) {
        // The copy keeps position and gain, so the old sound runs on without a jump while it
        // fades.
        voices.fading = voices.sounding;
        voices.fading.fadeTo(0, perSample(kRestartFadeSeconds));
    }
    const CueSound& sound = bank_->cue(cue);
    voices.sounding.start(sound.samples, sound.loops, 1, 1, 0);
}

void Mixer::stop(Cue cue)
{
    Voice& voice = cues_[static_cast<std::size_t>(cue)].sounding;
    if (voice.samples)
        voice.fadeTo(0, perSample(kStopFadeSeconds));
}

void Mixer::setAmbience(std::optional<Ambience> ambience, bool fromStart)
{
    const float crossfade = perSample(kCrossfadeSeconds);
    for (std::size_t a = 0; a < ambience_.size(); ++a) {
        Voices& voices = ambience_[a];
        const bool wanted = ambience && static_cast<std::size_t>(*ambience) == a;
        if (wanted && voices.sounding.samples && fromStart) {
            voices.fading = voices.sounding;
            voices.fading.fadeTo(0, crossfade);
            // Emptied so that the next test starts this ambience afresh.
            voices.sounding.samples = nullptr;
        }
        // An ambience still fading out when it is wanted again is not restarted: it climbs back
        // from its present gain and position.
        if (wanted && !voices.sounding.samples)
            voices.sounding.start(bank_->ambience[a], true, 0, 1, crossfade);
        else if (voices.sounding.samples)
            voices.sounding.fadeTo(wanted ? 1.0f : 0.0f, crossfade);
    }
}

void Mixer::render(std::span<std::int16_t> out)
{
    std::array<float, kBlock> mix;
    for (std::size_t done = 0; done < out.size(); done += kBlock) {
        // The last block may be shorter: 600 samples are mixed as 256, 256 and 88.
        const std::span<float> block(mix.data(), std::min(kBlock, out.size() - done));
        std::fill(block.begin(), block.end(), 0.0f);
        for (Voices& voices : cues_)
            voices.addTo(block);
        for (Voices& voices : ambience_)
            voices.addTo(block);
        std::transform(block.begin(), block.end(), out.begin() + static_cast<std::ptrdiff_t>(done), toSample);
    }
}

}  // namespace sound
