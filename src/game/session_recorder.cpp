#include "game/session_recorder.h"

#include "common/utf8.h"
#include "game/key_names.h"
#include "game/script_grammar.h"

#include <algorithm>
#include <chrono>

namespace game {

SessionRecorder::SessionRecorder(std::ostream& out) : out_(out) {}

void SessionRecorder::press(engine::Micros at, const std::string& control)
{
    line(at, {ScriptCommand::Press, {scriptWord(control)}});
}

void SessionRecorder::release(engine::Micros at, const std::optional<std::string>& over)
{
    ScriptCommandLine command{ScriptCommand::Release, {}};
    if (over)
        command.args.push_back(scriptWord(*over));
    line(at, command);
}

void SessionRecorder::key(engine::Micros at, engine::Key key)
{
    line(at, {ScriptCommand::Key, {scriptWord(std::string(keyWord(key)))}});
}

void SessionRecorder::text(engine::Micros at, const std::string& field, std::string_view before, std::string_view after)
{
    const auto differ = std::mismatch(before.begin(), before.end(), after.begin(), after.end());
    // Both texts are UTF-8: the part they share ends where a character of either starts.
    const std::size_t kept =
        common::utf8::characterStart(after, static_cast<std::size_t>(differ.second - after.begin()));
    if (kept == 0) {
        line(at, {ScriptCommand::Type, {scriptWord(field), scriptText(std::string(after))}});
        return;
    }
    if (const std::size_t removed = common::utf8::characterCount(before.substr(kept)); removed > 0)
        line(at, {ScriptCommand::Delete, {scriptWord(field), scriptWord(std::to_string(removed))}});
    if (after.size() > kept)
        line(at, {ScriptCommand::Insert, {scriptWord(field), scriptText(std::string(after.substr(kept)))}});
}

void SessionRecorder::end(engine::Micros at)
{
    passTo(at);
    out_ << std::flush;
}

void SessionRecorder::line(engine::Micros at, const ScriptCommandLine& command)
{
    passTo(at);
    out_ << formatScriptLine(command) << '\n' << std::flush;
}

void SessionRecorder::passTo(engine::Micros at)
{
    // The heading comes with the first line, once the session runs: a start that fails writes
    // nothing, and leaves an earlier record as it was.
    if (!begun_)
        out_ << formatScriptComment("A recorded session; replay it with: escape --script FILE") << '\n';
    begun_ = true;
    // An hour a line keeps a session left open for days within what one `wait` may say.
    // `wait` says whole milliseconds; what is left of one waits for the next line.
    using std::chrono::milliseconds;
    constexpr milliseconds kMostALine = std::chrono::hours{1};
    for (milliseconds left = std::chrono::floor<milliseconds>(at - written_); left > milliseconds{0};
         left = std::chrono::floor<milliseconds>(at - written_)) {
        const milliseconds step = std::min(left, kMostALine);
        out_ << formatScriptLine({ScriptCommand::Wait, {scriptWord(std::to_string(step.count()))}}) << '\n';
        written_ += step;
    }
}

}  // namespace game
