// The window's sound: the game's soundtrack played through SDL's audio. SDL's audio thread pulls
// the samples; the game thread tells it what the game does. Every call is safe from either.
//
//   AudioOutput audio({.muted = false, .ambience = true});   // synthesizes: a few ms
//   options.sceneEntered = [&](int frame) { audio.frameEntered(frame); };
//   ... the game made ...
//   audio.listenTo(game.stage());
//   audio.start(startMuted);                   // --mute
//   audio.toggleMute();                        // the M key
//   isMusicOn answers !audio.muted()
#pragma once

#include "platform/stage.h"
#include "sound/soundtrack.h"

#include <SDL.h>

#include <mutex>
#include <string_view>

namespace sdlfront {

class AudioOutput {
public:
    explicit AudioOutput(sound::SoundOptions options);
    ~AudioOutput();  // stops the sound and closes the device
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Opens the default audio device and starts playing, muted or not. With no device to be had
    // the game goes on in silence: answers false, and muting still works as a setting.
    bool start(bool muted);
    void toggleMute();
    bool muted() const;

    // What the game does. frameEntered for each frame the main scene enters; listenTo has the
    // stage tell of every press and click once its route is done (whether a click opened the
    // door shows only then).
    void frameEntered(int frame);
    void controlRouted(std::string_view name, bool isClick);
    void listenTo(platform::Stage& stage);

private:
    static void pull(void* self, Uint8* stream, int bytes);  // on SDL's audio thread

    mutable std::mutex mutex_;  // guards the soundtrack
    sound::Soundtrack soundtrack_;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace sdlfront
