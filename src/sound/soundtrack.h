// The game's sound, shared by every front end: it hears what the game does (frames entered,
// controls pressed and clicked), and renders what that sounds like, sample after sample.
#pragma once

#include "sound/cue_logic.h"
#include "sound/mixer.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace sound {

struct SoundOptions {
    bool muted = false;
    bool ambience = true;  // false: only the cues sound, and a screen held in silence is silent
};

class Soundtrack {
public:
    // Synthesizes the sounds: some tens of milliseconds.
    explicit Soundtrack(SoundOptions options);

    void frameEntered(int frame);
    void controlRouted(std::string_view name, bool isClick);

    // The next out.size() samples. While muted they are silent, and the sound goes on beneath,
    // so that unmuting brings back what plays at that moment.
    void render(std::span<std::int16_t> out);

    bool muted() const { return options_.muted; }
    void setMuted(bool muted) { options_.muted = muted; }

private:
    void apply(const std::vector<SoundCommand>& commands);

    SoundOptions options_;
    CueLogic logic_;
    Mixer mixer_;
};

}  // namespace sound
