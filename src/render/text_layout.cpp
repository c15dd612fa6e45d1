#include "render/text_layout.h"

#include "common/utf8.h"

#include <algorithm>
#include <sstream>

namespace render {

namespace {

// Appends the lines of one paragraph (no line breaks in it), stopping at `mostLines` in all.
void wrapParagraph(const std::string& paragraph, int width, std::size_t mostLines, const MeasureText& measure,
                   std::vector<std::string>& lines)
{
    std::string line;
    std::istringstream words(paragraph);
    for (std::string word; words >> word && lines.size() < mostLines;) {
        const std::string joined = line.empty() ? word : line + " " + word;
        if (measure(joined) <= width) {
            line = joined;
            continue;
        }
        if (!line.empty())
            lines.push_back(line);
        line.clear();
        // A word too wide on its own line is cut, as many whole characters on each line as fit.
        for (std::size_t at = 0; at < word.size() && lines.size() < mostLines;) {
            const std::size_t n = common::utf8::nextCharacter(word, at) - at;
            if (!line.empty() && measure(line + word.substr(at, n)) > width) {
                lines.push_back(line);
                line.clear();
            }
            line += word.substr(at, n);
            at += n;
        }
    }
    if (lines.size() < mostLines)
        lines.push_back(line);
}

// The end of the line that fits `width`: the longest tail that starts on a character. A tail
// is never narrower than a shorter one, so the first character it may start on is searched.
std::string fittedTail(const std::string& line, int width, const MeasureText& measure)
{
    if (measure(line) <= width)
        return line;
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < line.size(); at = common::utf8::nextCharacter(line, at))
        starts.push_back(at);
    starts.push_back(line.size());  // the empty tail, which always fits
    // The tail from starts[tooWide] is too wide, the one from starts[fits] fits.
    std::size_t tooWide = 0, fits = starts.size() - 1;
    while (fits - tooWide > 1) {
        const std::size_t middle = tooWide + (fits - tooWide) / 2;
        (measure(line.substr(starts[middle])) <= width ? fits : tooWide) = middle;
    }
    return line.substr(starts[fits]);
}

}  // namespace

std::vector<std::string> breakLines(const std::string& text, int width, TextFlow flow, std::size_t mostLines,
                                    const MeasureText& measure)
{
    std::vector<std::string> lines;
    if (flow == TextFlow::OneLine) {
        std::string line = text;
        std::replace(line.begin(), line.end(), '\n', ' ');
        lines.push_back(fittedTail(line, width, measure));
        return lines;
    }
    std::istringstream paragraphs(text);
    for (std::string paragraph; lines.size() < mostLines && std::getline(paragraphs, paragraph);)
        wrapParagraph(paragraph, width, mostLines, measure, lines);
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

}  // namespace render
