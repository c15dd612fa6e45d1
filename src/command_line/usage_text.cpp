// The texts of --help and --version, in the form GNU programs use (which help2man reads): the
// option lines from the option table, the exit status from the exit codes.
#include "command_line/options.h"
#include "frontends/exit_codes.h"
#include "game/asset_dir.h"

#include <sstream>
#include <string>

namespace command_line {

namespace {

constexpr std::size_t kWidth = 79;                                   // no line of the help is longer
constexpr std::size_t kHelpColumn = 30;                              // where an option's text starts
constexpr std::string_view kBugTrackerUrl = ESCAPE_BUG_TRACKER_URL;  // empty where the build was given none

// Appends text wrapped at word boundaries to kWidth, every line after the first indented to
// `indent` (the first goes on from where the caller left `line`).
void appendWrapped(std::ostringstream& out, std::string line, std::string_view text, std::size_t indent)
{
    std::istringstream words{std::string(text)};
    bool first = true;
    for (std::string word; words >> word;) {
        if (!first && line.size() + 1 + word.size() > kWidth) {
            out << line << '\n';
            line = std::string(indent, ' ');
            first = true;
        }
        line += (first ? "" : " ") + word;
        first = false;
    }
    out << line << '\n';
}

// "Options for the window and --text:", or the heading of the options that choose.
std::string heading(const Option& option)
{
    if (option.selects)
        return "Choosing the front end:";
    if (option.frontEnds == kEveryFrontEnd)
        return "Options for every front end:";
    std::string names;
    for (const FrontEnd frontEnd : {kWindow, kText, kScript}) {
        if (option.frontEnds & frontEnd)
            names += (names.empty() ? "" : " and ") + std::string(frontEndName(frontEnd));
    }
    return "Options for " + names + ":";
}

void appendOption(std::ostringstream& out, const Option& option)
{
    std::string line = option.shortName ? std::string("  -") + option.shortName + ", " : std::string(6, ' ');
    line += "--" + std::string(option.name);
    if (!option.argument.empty())
        line += "=" + std::string(option.argument);
    if (line.size() + 2 > kHelpColumn) {
        out << line << '\n';
        line.clear();
    }
    line.resize(kHelpColumn, ' ');
    appendWrapped(out, line, option.help, kHelpColumn);
}

}  // namespace

std::string usageText()
{
    std::ostringstream out;
    out << "Usage: escape [OPTION]...\n"
           "  or:  escape --text [OPTION]...\n"
           "  or:  escape --script FILE [OPTION]...\n";
    appendWrapped(out, "",
                  "Play the escape game: in a window (the default), in the terminal (--text), or headless on a "
                  "virtual clock from a script of commands (--script). An option that its front end does not take "
                  "is refused.",
                  0);
    const Option* previous = nullptr;
    for (const Option& option : options()) {
        if (!previous || heading(option) != heading(*previous))
            out << '\n' << heading(option) << '\n';
        appendOption(out, option);
        previous = &option;
    }
    out << '\n';
    appendWrapped(out, "",
                  "The keys of the window and the commands of the terminal and of the script driver are listed "
                  "in escape(6).",
                  0);
    out << "\nExit status:\n";
    out << ' ' << frontends::kExitOk << "  if the game or the script ran to its end,\n";
    out << ' ' << frontends::kExitExpectFailed << "  if an expect of the script found the game otherwise,\n";
    appendWrapped(out, " " + std::to_string(frontends::kExitFailed) + "  ",
                  "if the options, a script line or the artwork were bad, no window could be opened, or the "
                  "game stopped on a fault.",
                  4);
    if (kBugTrackerUrl.empty())
        out << "\nReport bugs to the people who gave you this copy of escape.\n";
    else
        out << "\nReport bugs to: <" << kBugTrackerUrl << ">\n";
    return out.str();
}

std::string versionText()
{
    return "escape " + std::string(game::version()) +
           "\n"
           "Copyright (C) 2026 the Escape developers.\n"
           "License MIT: the MIT License <https://opensource.org/licenses/MIT>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace command_line
