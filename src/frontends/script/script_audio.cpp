/*
 * Streams a run's sound to disk as game time passes: game events go to the recorder, whose samples
 * flow through a callback into the WAV writer and its file. finish must come last, before the
 * output is kept.
 */
#include "frontends/script/script_audio.h"

#include "common/printable.h"
#include "sound/sample_clock.h"

#include <cerrno>
#include <stdexcept>

namespace script {

ScriptAudio::ScriptAudio(const std::string& path, sound::SoundOptions options)
    : output_(path, "the sound to " + common::printable(path), common::OutputFile::Pipes::refused),
      file_(output_.writtenPath(), std::ios::binary | std::ios::trunc), wav_(file_, sound::kSampleRate),
      recorder_(options, [this](std::span<const std::int16_t> samples) { wav_.append(samples); })
{
    if (!file_)
        output_.fail(common::lastError("it cannot be opened"));
}

engine::Micros ScriptAudio::longest()
{
    // The integer division rounds down to a whole second, so the limit never exceeds what the file
    // holds.
    return std::chrono::duration_cast<engine::Micros>(
        std::chrono::seconds{sound::WavWriter::mostSamples() / sound::kSampleRate});
}

void ScriptAudio::frameEntered(int frame, engine::Micros at) { recorder_.frameEntered(frame, at); }

void ScriptAudio::controlRouted(std::string_view name, bool isClick, engine::Micros at)
{
    recorder_.controlRouted(name, isClick, at);
}

void ScriptAudio::finish(engine::Micros end)
{
    // Must precede wav_.finish, as catching up can still append samples.
    recorder_.catchUp(end);
    wav_.finish();
    if (!wav_.complete())
        output_.fail("the sound is longer than a WAV file can hold");
    // Cleared so that an older error is not taken for the reason closing failed.
    errno = 0;
    file_.close();  // what is still buffered is written, and its failure seen, only now
    if (!file_)
        output_.fail(common::lastError("could not write the whole sound"));
}

}  // namespace script
