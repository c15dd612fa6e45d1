/*
 * Holds the table of command-line options and the handlers its rows point to. A row gives the
 * name, a one-letter form or '\0', the placeholder for a value or "", a mask of the front ends it
 * goes with, the front end it chooses or 0, the help text and the handler. A handler writes into
 * the Settings it is passed and returns nullopt, or returns a message for a value it refuses. A
 * new option needs a row, and a new handler only if none here fits.
 */
#include "command_line/options.h"

#include <array>
#include <charconv>

namespace command_line {

namespace {

using Result = std::optional<std::string>;

// The member is a template argument, so each flag gets a plain function without captured state,
// which a constexpr table can hold. The value is ignored, and giving the flag twice changes
// nothing more.
template <bool Settings::*Flag>
Result setFlag(Settings& settings, std::string_view)
{
    settings.*Flag = true;
    return std::nullopt;
}

template <std::string Settings::*Path>
Result setPath(Settings& settings, std::string_view value)
{
    // The copy lets the path outlive the view it came from; a later use replaces an earlier one.
    settings.*Path = std::string(value);
    return std::nullopt;
}

template <Settings::Request Request>
Result setRequest(Settings& settings, std::string_view)
{
    // The help and version rows write the same field, so the one applied last stands.
    settings.request = Request;
    return std::nullopt;
}

// For the text row, whose effect lies in its kText entry: there is no setting to store.
Result chooseOnly(Settings&, std::string_view) { return std::nullopt; }

// "WxH", each a whole number of pixels from 1.
Result setSize(Settings& settings, std::string_view text)
{
    auto number = [](std::string_view digits) -> std::optional<int> {
        int value = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // from_chars stops at the first byte that does not fit a number, so "960x2" fails the end
        // test. An empty part or one too large for int sets ec, and the last test refuses zero and
        // negative numbers.
        if (ec != std::errc{} || end != digits.data() + digits.size() || value < 1)
            return std::nullopt;
        return value;
    };
    const auto x = text.find('x');
    const auto w = number(text.substr(0, x));
    // Without an x, w is read from the whole text, and npos + 1 would wrap to 0 and read it again:
    // "540" would pass as 540 by 540. Giving no height here refuses it.
    const auto h = x == std::string_view::npos ? std::nullopt : number(text.substr(x + 1));
    if (!w || !h)
        return "--size needs WxH, two whole numbers of pixels, such as 540x960";
    // Reached only when both numbers are good, so a refused value leaves the size as it was.
    settings.size = sdlfront::WindowSize{*w, *h};
    return std::nullopt;
}

// clang-format off
constexpr std::array kOptions{
    // Choosing the front end.
    Option{"text", '\0', "", kEveryFrontEnd, kText,
           "play in the terminal: each screen as plain lines, a number taps a control; also where "
           "there is no display and standard input is a terminal", chooseOnly},
    Option{"script", '\0', "FILE", kEveryFrontEnd, kScript,
           "run the game headless on a virtual clock, one command a line from FILE (- reads standard "
           "input), and write a trace of what the game does; at a terminal a bad line is reported "
           "and the game goes on", setPath<&Settings::scriptPath>},
    // The window.
    Option{"size", '\0', "WxH", kWindow, 0,
           "the window's size in pixels (default: a portrait window that fits the screen)", setSize},
    Option{"fullscreen", '\0', "", kWindow, 0, "fill the screen (F11 or Alt+Enter switches back and forth)",
           setFlag<&Settings::fullscreen>},
    Option{"trace", '\0', "", kWindow, 0, "write the script driver's trace lines on standard output while playing",
           setFlag<&Settings::trace>},
    Option{"reduced-motion", '\0', "", kWindow, 0,
           "less motion on the screen: no lightning flashes and no falling rain, the title's storm drawn "
           "still (its sound stays)", setFlag<&Settings::reducedMotion>},
    Option{"exit-after-first-frame", '\0', "", kWindow, 0,
           "end as soon as the window has presented its first frame (start-up timing)",
           setFlag<&Settings::exitAfterFirstFrame>},
    // The window and the terminal.
    Option{"record", '\0', "FILE", kWindow | kText, 0,
           "write the session to FILE as a script that --script replays to the same trace",
           setPath<&Settings::recordPath>},
    Option{"adverts", '\0', "", kWindow | kText, 0,
           "show each full-screen advert as a placeholder that covers the game until it is closed, as on "
           "a phone (by default a short notice stands for it)", setFlag<&Settings::adverts>},
    // The script driver.
    Option{"hidden", '\0', "", kScript, 0, "start with the main scene detached from the display (`show` attaches it)",
           setFlag<&Settings::hidden>},
    Option{"no-services", '\0', "", kScript, 0, "run without the native services component",
           setFlag<&Settings::noServices>},
    Option{"audio", '\0', "FILE.wav", kScript, 0,
           "write what would have played, on the virtual clock, as a WAV file: 16-bit samples, one "
           "channel, 22050 a second", setPath<&Settings::audioPath>},
    Option{"screenshot", '\0', "FILE.png", kScript, 0,
           "once the script stops, draw the screen as it then stands into a PNG of the canvas's size "
           "(no display needed)", setPath<&Settings::screenshotPath>},
    // The window and the script driver: the ones with sound.
    Option{"mute", '\0', "", kWindow | kScript, 0, "no sound (in the window, M switches it on and off)",
           setFlag<&Settings::mute>},
    Option{"no-ambience", '\0', "", kWindow | kScript, 0, "only the cues sound: no low ambience under the locations",
           setFlag<&Settings::noAmbience>},
    // Every front end.
    Option{"artwork", '\0', "FILE", kEveryFrontEnd, 0,
           "load the artwork from FILE instead of the one installed with the game",
           setPath<&Settings::artworkPath>},
    Option{"help", 'h', "", kEveryFrontEnd, 0, "display this help and exit", setRequest<Settings::Request::help>},
    Option{"version", '\0', "", kEveryFrontEnd, 0, "output version information and exit",
           setRequest<Settings::Request::version>},
};
// clang-format on

}  // namespace

// The array has static storage, so the span stays valid for the whole run, in the order of the
// rows.
std::span<const Option> options() { return kOptions; }

}  // namespace command_line
