// Breaking text into the lines that are drawn, given how wide a piece of text is.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace render {

using MeasureText = std::function<int(const std::string&)>;

enum class TextFlow {
    Wrapped,  // broken into lines at spaces (within a word where it is longer than the width)
    OneLine,  // a single line that shows its end when it is too long, as a one-line field does
};

// Wrapped: each line break in the text starts a line; lines are broken at spaces so that each
// fits `width`, and a word wider than that is cut between its characters. Only the first
// `mostLines` lines are laid out: the rest could not be shown. OneLine: the text with line
// breaks as spaces, losing characters at its start until it fits (found by a search over the
// characters, as measuring costs time in step with the text's length).
std::vector<std::string> breakLines(const std::string& text, int width, TextFlow flow, std::size_t mostLines,
                                    const MeasureText& measure);

}  // namespace render
