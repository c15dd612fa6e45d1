// Before a run opens anything: no output may be one of the game's inputs (the script, standard
// input, the artwork, the font) or another output, or writing it would destroy what the run
// reads or what it writes besides. Files are told apart by what they are, not by their names
// (a link, a second name, ../ in the path); a file not made yet by its folder and its name.
// Only plain files are compared: two outputs to /dev/null, or a terminal that is both standard
// input and output, are no clash.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace game {

struct RunFile {
    std::string named;  // how messages name it: "the record FILE", "standard output"
    std::string role;   // the same, short: "the record"
    std::string path;   // empty: the open descriptor `fd`
    int fd = -1;
};

// The first output that clashes, as the one line that refuses it:
// "cannot write the record FILE: it is the game's input", "cannot write the sound to FILE: the
// screenshot goes there too".
std::optional<std::string> outputClash(std::span<const RunFile> inputs, std::span<const RunFile> outputs);

}  // namespace game
