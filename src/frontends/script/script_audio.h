// The sound of a script's run, on its virtual clock, written to a WAV file as it goes: what a
// player would have heard, for tests to check. The file is written beside its place and moved
// there only once the run has succeeded (common/output_file.h).
#pragma once

#include "common/output_file.h"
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
    // Throws std::runtime_error, with the reason, if the file cannot be written.
    ScriptAudio(const std::string& path, sound::SoundOptions options);

    // The most game time whose sound a WAV file holds.
    static engine::Micros longest();

    void frameEntered(int frame, engine::Micros at);
    void controlRouted(std::string_view name, bool isClick, engine::Micros at);

    // Writes what sounds up to `end` and completes the file. Throws std::runtime_error if the
    // file could not take it all (a full disk).
    void finish(engine::Micros end);
    // Moves the finished file into its place.
    void keep() { output_.keep(); }

private:
    common::OutputFile output_;
    std::ofstream file_;
    sound::WavWriter wav_;
    sound::SoundRecorder recorder_;
};

}  // namespace script
