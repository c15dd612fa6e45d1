// Reads a script a line at a time. A UTF-8 byte-order mark at the very start is skipped, a line
// longer than game::kMaxScriptLineBytes is refused as soon as it passes the limit, and a failed read is told
// apart from the end of the script, so that neither an endless stream nor a broken one passes
// for a script that ran to its end.
#pragma once

#include <istream>
#include <string>

namespace script {

class ScriptLines {
public:
    enum class Read { Line, TooLong, Failed, End };

    explicit ScriptLines(std::istream& in) : in_(in) {}

    // The next line, without its line break. After TooLong the rest of that line is still to
    // come: skipRestOfLine() passes over it. After Failed, failure() says why, and every later
    // read fails too.
    Read next(std::string& line);
    void skipRestOfLine();
    int number() const { return number_; }
    const std::string& failure() const { return failure_; }

private:
    // Reads up to the next line break, handing each byte to keep; stops early when keep says so.
    template <typename Keep>
    Read scan(Keep keep);

    std::istream& in_;
    int number_ = 0;
    std::string failure_;
};

}  // namespace script
