// The sound of a script's run, on its virtual clock, written to a WAV file as it goes: what a
// player would have heard, for tests to check.
#pragma once

#include "engine/timers.h"
#include "sound/sound_recorder.h"
#include "sound/wav_writer.h"

#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace script {

class ScriptAudio {
public:
    // Throws std::runtime_error if the file cannot be written.
    ScriptAudio(const std::string& path, sound::SoundOptions options);

    void frameEntered(int frame, engine::Micros at);
    void controlRouted(std::string_view name, bool isClick, engine::Micros at);

    // Writes what sounds up to `end` and completes the file. Throws std::runtime_error if the
    // file could not take it all: a full disk, or more sound than a WAV file holds.
    void finish(engine::Micros end);

private:
    std::string path_;
    std::ofstream file_;
    sound::WavWriter wav_;
    sound::SoundRecorder recorder_;
};

}  // namespace script
