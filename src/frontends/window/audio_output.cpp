#include "frontends/window/audio_output.h"

#include "sound/sample_clock.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace sdlfront {

namespace {

// About 23 ms a buffer: short enough that a cue follows its click at once.
constexpr Uint16 kBufferSamples = 512;

}  // namespace

AudioOutput::AudioOutput(sound::SoundOptions options) : options_(options) {}

AudioOutput::~AudioOutput()
{
    if (device_) {
        SDL_CloseAudioDevice(device_);  // waits for the audio thread to leave pull()
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool AudioOutput::start()
{
    {
        std::lock_guard lock(mutex_);
        if (!soundtrack_) {
            soundtrack_.emplace(options_);
            for (const Heard& event : heardBefore_) {
                playSilentlyTo(event.at);
                hear(event);
            }
            heardBefore_.clear();
            playSilentlyTo(now());
        }
        soundtrack_->setMuted(options_.muted);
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

void AudioOutput::playSilentlyTo(engine::Micros at)
{
    std::array<std::int16_t, 1024> discarded;
    for (const std::int64_t wanted = sound::samplesBefore(at); silentlyPlayed_ < wanted;) {
        const auto count = static_cast<std::size_t>(std::min<std::int64_t>(discarded.size(), wanted - silentlyPlayed_));
        soundtrack_->render(std::span(discarded.data(), count));
        silentlyPlayed_ += static_cast<std::int64_t>(count);
    }
}

void AudioOutput::hear(const Heard& event)
{
    if (event.frame)
        soundtrack_->frameEntered(*event.frame);
    else
        soundtrack_->controlRouted(event.control, event.isClick);
}

void AudioOutput::toggleMute()
{
    std::lock_guard lock(mutex_);
    options_.muted = !options_.muted;
    if (soundtrack_)
        soundtrack_->setMuted(options_.muted);
}

bool AudioOutput::muted() const
{
    std::lock_guard lock(mutex_);
    return options_.muted;
}

void AudioOutput::pause(bool paused)
{
    if (device_)
        SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void AudioOutput::frameEntered(int frame)
{
    std::lock_guard lock(mutex_);
    const Heard event{now(), frame, {}, false};
    if (soundtrack_)
        hear(event);
    else
        heardBefore_.push_back(event);
}

void AudioOutput::controlRouted(std::string_view name, bool isClick)
{
    std::lock_guard lock(mutex_);
    const Heard event{now(), std::nullopt, std::string(name), isClick};
    if (soundtrack_)
        hear(event);
    else
        heardBefore_.push_back(event);
}

void AudioOutput::listenTo(engine::Stage& stage)
{
    clock_ = [&stage] { return stage.now(); };
    stage.observeRoutesDone(
        [this](const engine::DisplayObject& target, bool isClick) { controlRouted(target.name(), isClick); });
}

void AudioOutput::pull(void* self, Uint8* stream, int bytes)
{
    auto& output = *static_cast<AudioOutput*>(self);
    const std::span samples(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 2);
    std::lock_guard lock(output.mutex_);
    output.soundtrack_->render(samples);
}

}  // namespace sdlfront
