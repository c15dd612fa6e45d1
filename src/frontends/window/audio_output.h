// The window's sound: the game's soundtrack played through SDL's audio. SDL's audio thread pulls
// the samples; the game thread tells it what the game does. Every call is safe from either.
//
//   AudioOutput audio({.muted = false, .ambience = true});  // --mute starts it muted
//   options.sceneEntered = [&](int frame) { audio.frameEntered(frame); };
//   ... the game made ...
//   audio.listenTo(game.stage());
//   audio.start();                             // once the first frame is out
//   audio.toggleMute();                        // the M key, the sound switch
//   audio.pause(true);                         // while the game's clock stands still
//   isMusicOn answers !audio.muted()
//
// The sounds are synthesized by start() (some tens of milliseconds), so that the first frame
// does not wait for them. What the game did before then is heard as it would have been: start()
// plays it through on the game's clock in silence, so that a loop that keeps time with the
// picture (the title's storm and its lightning) stands where the picture stands.
#pragma once

#include "engine/stage.h"
#include "sound/soundtrack.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sdlfront {

class AudioOutput {
public:
    explicit AudioOutput(sound::SoundOptions options);
    ~AudioOutput();  // stops the sound and closes the device
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Makes the sounds, catches up with the game, opens the default audio device and starts
    // playing, muted as the setting stands (a mute the player chose before then holds). With
    // no device to be had the game goes on in silence: answers false, and muting still works as
    // a setting.
    bool start();
    void toggleMute();
    bool muted() const;
    // The device stands still while the game's clock does (the window hidden or unfocused), so
    // that the sound stays in step with the picture.
    void pause(bool paused);

    // What the game does. frameEntered for each frame the main scene enters; listenTo has the
    // stage tell of every press and click once its route is done (whether a click opened the
    // door shows only then), and gives the game's clock.
    void frameEntered(int frame);
    void controlRouted(std::string_view name, bool isClick);
    void listenTo(engine::Stage& stage);

private:
    // What the game did before the sounds were made, and when.
    struct Heard {
        engine::Micros at;
        std::optional<int> frame;  // a frame entered; otherwise a route done
        std::string control;
        bool isClick = false;
    };
    void hear(const Heard& event);           // with the mutex held and the soundtrack made
    void playSilentlyTo(engine::Micros at);  // the same, before the device plays
    engine::Micros now() const { return clock_ ? clock_() : engine::Micros{0}; }
    static void pull(void* self, Uint8* stream, int bytes);  // on SDL's audio thread

    mutable std::mutex mutex_;  // guards the soundtrack and the setting
    sound::SoundOptions options_;
    std::optional<sound::Soundtrack> soundtrack_;
    std::vector<Heard> heardBefore_;
    std::int64_t silentlyPlayed_ = 0;  // samples
    std::function<engine::Micros()> clock_;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace sdlfront
