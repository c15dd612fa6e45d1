#include "frontends/script/script_audio.h"

#include "sound/sample_clock.h"

#include <stdexcept>

namespace script {

namespace {

std::ofstream openForWriting(const std::string& path)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        throw std::runtime_error("cannot write the sound to " + path);
    return file;
}

}  // namespace

ScriptAudio::ScriptAudio(const std::string& path, sound::SoundOptions options)
    : path_(path), file_(openForWriting(path)), wav_(file_, sound::kSampleRate),
      recorder_(options, [this](std::span<const std::int16_t> samples) { wav_.append(samples); })
{
}

void ScriptAudio::frameEntered(int frame, engine::Micros at) { recorder_.frameEntered(frame, at); }

void ScriptAudio::controlRouted(std::string_view name, bool isClick, engine::Micros at)
{
    recorder_.controlRouted(name, isClick, at);
}

void ScriptAudio::finish(engine::Micros end)
{
    recorder_.catchUp(end);
    wav_.finish();
    if (!wav_.complete())
        throw std::runtime_error(path_ + ": the sound is longer than a WAV file can hold; it stops there");
    file_.close();  // what is still buffered is written, and its failure seen, only now
    if (!file_)
        throw std::runtime_error("could not write the whole sound to " + path_);
}

}  // namespace script
