// The options of `escape`, in one table: each row gives the option's name, its argument, its help
// text and the front ends that take it. The parser, the usage text and the checks of which
// options go together are all made from it.
#pragma once

#include "frontends/window/window_options.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace command_line {

// The front ends, as bits so that a row can name several.
enum FrontEnd : unsigned { kWindow = 1, kText = 2, kScript = 4 };
inline constexpr unsigned kEveryFrontEnd = kWindow | kText | kScript;

// What the command line asks for.
struct Settings {
    enum class Request { play, help, version };
    Request request = Request::play;
    FrontEnd frontEnd = kWindow;
    std::string artworkPath;  // empty: the shipped artwork
    std::string scriptPath, recordPath, screenshotPath, audioPath;
    std::optional<sdlfront::WindowSize> size;
    bool fullscreen = false, trace = false, exitAfterFirstFrame = false;
    bool hidden = false, noServices = false;
    bool mute = false, noAmbience = false;
    bool adverts = false;
    bool reducedMotion = false;
};

struct Option {
    std::string_view name;      // without its leading "--"
    char shortName;             // '\0': none
    std::string_view argument;  // what the help calls its value ("FILE"); empty: it takes none
    unsigned frontEnds;         // the front ends that take it
    unsigned selects;           // the front end it chooses (--text, --script), 0 for none
    std::string_view help;      // one paragraph; the usage text wraps it
    // Stores the option in the settings; answers what is wrong with the value, if anything.
    std::optional<std::string> (*apply)(Settings&, std::string_view value);
};

std::span<const Option> options();

// What the command line is when it does not make sense: the one line that says why.
struct Fault {
    std::string message;
};

// Reads the arguments after the program's name.
std::variant<Settings, Fault> parse(std::span<const char* const> arguments);
// The same, where only the options named in `offered` (by their long names) exist: any other is
// an unknown option.
std::variant<Settings, Fault> parse(std::span<const char* const> arguments, std::span<const std::string_view> offered);

// How a front end is called in messages and in the usage text: "the window", "--text", "--script".
std::string_view frontEndName(FrontEnd frontEnd);

// The text of --help and of --version.
std::string usageText();
std::string versionText();

}  // namespace command_line
