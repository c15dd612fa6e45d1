#include "frontends/window/audio_output.h"

#include "sound/sample_clock.h"

#include <cstdint>
#include <span>

namespace sdlfront {

namespace {

// About 23 ms a buffer: short enough that a cue follows its click at once.
constexpr Uint16 kBufferSamples = 512;

}  // namespace

AudioOutput::AudioOutput(sound::SoundOptions options) : soundtrack_(options) {}

AudioOutput::~AudioOutput()
{
    if (device_) {
        SDL_CloseAudioDevice(device_);  // waits for the audio thread to leave pull()
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool AudioOutput::start(bool muted)
{
    {
        std::lock_guard lock(mutex_);
        soundtrack_.setMuted(muted);
    }
    if (device_)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // A driver that finds no output device at all (ALSA on a machine without a sound card) would
    // only fail to open one, and ALSA writes its failure on standard error: stay silent instead.
    // A count below zero means the driver cannot list its devices, and the default may still open.
    if (SDL_GetNumAudioDevices(0) == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = sound::kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = kBufferSamples;
    wanted.callback = &AudioOutput::pull;
    wanted.userdata = this;
    // No changes allowed: SDL converts our one channel of 16-bit samples to whatever the device
    // takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!device_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioOutput::toggleMute()
{
    std::lock_guard lock(mutex_);
    soundtrack_.setMuted(!soundtrack_.muted());
}

bool AudioOutput::muted() const
{
    std::lock_guard lock(mutex_);
    return soundtrack_.muted();
}

void AudioOutput::frameEntered(int frame)
{
    std::lock_guard lock(mutex_);
    soundtrack_.frameEntered(frame);
}

void AudioOutput::controlRouted(std::string_view name, bool isClick)
{
    std::lock_guard lock(mutex_);
    soundtrack_.controlRouted(name, isClick);
}

void AudioOutput::listenTo(platform::Stage& stage)
{
    stage.observeRoutesDone(
        [this](const platform::Control& target, bool isClick) { controlRouted(target.name(), isClick); });
}

void AudioOutput::pull(void* self, Uint8* stream, int bytes)
{
    auto& output = *static_cast<AudioOutput*>(self);
    const std::span samples(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 2);
    std::lock_guard lock(output.mutex_);
    output.soundtrack_.render(samples);
}

}  // namespace sdlfront
