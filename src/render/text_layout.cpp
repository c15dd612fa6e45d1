#include "render/text_layout.h"

#include <algorithm>
#include <sstream>

namespace sdlfront {

namespace {

// The length in bytes of the UTF-8 character that starts at text[at].
std::size_t characterLength(const std::string& text, std::size_t at)
{
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
        ++end;
    return end - at;
}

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
            const std::size_t n = characterLength(word, at);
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
            line.erase(0, characterLength(line, 0));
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
