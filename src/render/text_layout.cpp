#include "render/text_layout.h"

#include "platform/utf8.h"

#include <algorithm>
#include <sstream>

namespace sdlfront {

namespace {

// Appends the lines of one paragraph (no line breaks in it).
void wrapParagraph(const std::string& paragraph, int width, const MeasureText& measure, std::vector<std::string>& lines)
{
    std::string line;
    std::istringstream words(paragraph);
    for (std::string word; words >> word;) {
        const std::string joined = line.empty() ? word : line + " " + word;
        if (measure(joined) <= width) {
            line = joined;
            continue;
        }
        if (!line.empty())
            lines.push_back(line);
        line.clear();
        // A word too wide on its own line is cut, as many whole characters on each line as fit.
        for (std::size_t at = 0; at < word.size();) {
            const std::size_t n = platform::utf8::nextCharacter(word, at) - at;
            if (!line.empty() && measure(line + word.substr(at, n)) > width) {
                lines.push_back(line);
                line.clear();
            }
            line += word.substr(at, n);
            at += n;
        }
    }
    lines.push_back(line);
}

}  // namespace

std::vector<std::string> breakLines(const std::string& text, int width, TextFlow flow, const MeasureText& measure)
{
    std::vector<std::string> lines;
    if (flow == TextFlow::OneLine) {
        std::string line = text;
        std::replace(line.begin(), line.end(), '\n', ' ');
        while (!line.empty() && measure(line) > width)
            line.erase(0, platform::utf8::nextCharacter(line, 0));
        lines.push_back(line);
        return lines;
    }
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);)
        wrapParagraph(paragraph, width, measure, lines);
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

}  // namespace sdlfront
