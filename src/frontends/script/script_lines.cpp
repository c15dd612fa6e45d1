/*
 * Cuts a stream into lines byte by byte and counts them. next() and skipRestOfLine() share one
 * loop, scan(), and differ in the callback that takes each byte. The first failure's text doubles
 * as the flag that stops later reads.
 */
#include "frontends/script/script_lines.h"

#include "game/script_grammar.h"

#include <ios>
#include <streambuf>
#include <string_view>

namespace script {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

template <typename Keep>
ScriptLines::Read ScriptLines::scan(Keep keep)
{
    using Traits = std::streambuf::traits_type;
    if (!failure_.empty())
        return Read::Failed;
    try {
        // The buffer is read directly because the istream's own read functions would by default
        // swallow its exception and only set badbit.
        std::streambuf& buffer = *in_.rdbuf();
        bool any = false;
        for (int c = buffer.sbumpc(); c != '\n'; c = buffer.sbumpc()) {
            if (c == Traits::eof())
                return any ? Read::Line : Read::End;  // a last line may lack its line break
            any = true;
            if (!keep(Traits::to_char_type(c)))
                return Read::TooLong;
        }
        return Read::Line;
    } catch (const std::ios_base::failure& error) {
        failure_ = error.code() ? error.code().message() : error.what();
        return Read::Failed;
    }
}

ScriptLines::Read ScriptLines::next(std::string& line)
{
    line.clear();
    const Read read = scan([&](char c) {
        // The byte past the limit has already been taken when it is refused here; a line of
        // exactly the limit still passes.
        if (line.size() == game::kMaxScriptLineBytes)
            return false;
        line += c;
        return true;
    });
    if (read == Read::End || read == Read::Failed)
        return read;
    ++number_;
    if (number_ == 1 && line.starts_with(kByteOrderMark))
        line.erase(0, kByteOrderMark.size());
    return read;
}

void ScriptLines::skipRestOfLine()
{
    scan([](char) { return true; });
}

}  // namespace script
