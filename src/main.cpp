// The game's one binary. It picks a front end from its options: the window by default, the
// terminal with --text, the headless script driver with --script.
#include "frontends/last_resort.h"
#include "frontends/script/script_driver.h"
#include "frontends/text/text_frontend.h"
#include "frontends/window/sdl_video.h"
#include "frontends/window/window_frontend.h"
#include "game/asset_dir.h"
#include "platform/printable.h"
#include "render/screenshot.h"

#include <SDL_main.h>  // on a phone, SDL's own start-up calls this main

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

constexpr std::string_view kUsage =
    "usage: escape [--size WxH] [--fullscreen] [--trace] [--record FILE] [--exit-after-first-frame]\n"
    "       escape --script FILE [--hidden] [--no-services] [--audio FILE.wav] [--screenshot FILE.png]\n"
    "       escape --text [--record FILE]\n"
    "       all take [--artwork FILE]; the window and --script also [--mute] [--no-ambience];\n"
    "       the window and --text also [--adverts]\n"
    "\n"
    "With no --script the game opens in a window (the README lists its keys):\n"
    "  --size WxH       the window's size in pixels (default: a portrait window that fits the screen)\n"
    "  --fullscreen     fill the screen (F11 or Alt+Enter switches back and forth)\n"
    "  --trace          write the script driver's trace lines on standard output while playing\n"
    "  --record FILE    write the session (window or terminal) to FILE as a script that --script\n"
    "                   replays to the same trace\n"
    "  --exit-after-first-frame\n"
    "                   end as soon as the window has presented its first frame (start-up timing)\n"
    "\n"
    "  --text           play in the terminal: each screen as plain lines, a number taps a control;\n"
    "                   also where there is no display and standard input is a terminal\n"
    "\n"
    "  --script FILE    run the game headless on a virtual clock, one command a line from FILE\n"
    "                   (- reads standard input), and write a trace of what the game does;\n"
    "                   at a terminal a bad line is reported and the game goes on\n"
    "  --hidden         start with the main scene detached from the display (`show` attaches it)\n"
    "  --no-services    run without the native services component\n"
    "  --audio FILE.wav with --script: write what would have played, on the virtual clock, as a\n"
    "                   WAV file (16-bit, one channel, 22050 Hz)\n"
    "  --screenshot FILE.png\n"
    "                   with --script: once the script stops, draw the screen as it then stands\n"
    "                   into a PNG of the canvas's size (no display needed)\n"
    "\n"
    "  --adverts        show each full-screen advert as a placeholder that covers the game until\n"
    "                   it is closed, as on a phone (by default a short notice stands for it)\n"
    "  --artwork FILE   load the artwork from FILE instead of assets/artwork.json beside the binary\n"
    "  --mute           no sound (in the window, M switches it on and off)\n"
    "  --no-ambience    only the cues sound: no low ambience under the locations\n"
    "  --help           show this text\n"
    "  --version        show the game's version\n"
    "\n"
    "Exit codes: 0 the game or the script ran to its end, 1 an expect failed, 2 bad options, script\n"
    "or artwork, or no window could be opened.\n";

int usageError(const std::string& message)
{
    std::cerr << "escape: " << message << "\n\n" << kUsage;
    return script::kExitBadInput;
}

// "WxH", each a whole number of pixels from 1.
std::optional<sdlfront::WindowSize> parseSize(std::string_view text)
{
    const auto x = text.find('x');
    if (x == std::string_view::npos)
        return std::nullopt;
    auto number = [](std::string_view digits) -> std::optional<int> {
        int value = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (ec != std::errc{} || end != digits.data() + digits.size() || value < 1)
            return std::nullopt;
        return value;
    };
    const auto w = number(text.substr(0, x)), h = number(text.substr(x + 1));
    if (!w || !h)
        return std::nullopt;
    return sdlfront::WindowSize{*w, *h};
}

int runScriptFile(const std::string& scriptPath, script::DriverOptions options)
{
    if (scriptPath == "-") {
        options.keepGoing = isatty(STDIN_FILENO) != 0;  // a typo at the terminal does not end the game
        return script::runScript(std::cin, std::cout, std::cerr, options);
    }
    std::ifstream file(scriptPath);
    if (!file)
        return usageError("cannot open the script " + platform::printable(scriptPath) + ": " + std::strerror(errno));
    return script::runScript(file, std::cout, std::cerr, options);
}

// Opens the record of the session, if one is asked for; false (and a message) when it cannot.
bool openRecord(std::ofstream& record, const std::string& recordPath)
{
    if (recordPath.empty())
        return true;
    record.open(recordPath, std::ios::trunc);
    if (!record)
        std::cerr << "escape: cannot write the record " << platform::printable(recordPath) << ": "
                  << std::strerror(errno) << '\n';
    return static_cast<bool>(record);
}

int playInTerminal(const std::string& artworkPath, const std::string& recordPath, bool adverts)
{
    std::ofstream record;
    if (!openRecord(record, recordPath))
        return script::kExitBadInput;
    return textfront::runText(STDIN_FILENO, std::cout, std::cerr,
                              {artworkPath, recordPath.empty() ? nullptr : &record, adverts});
}

int openWindow(sdlfront::WindowOptions options, const std::string& recordPath)
{
    std::ofstream record;
    if (!openRecord(record, recordPath))
        return script::kExitBadInput;
    if (!recordPath.empty())
        options.record = &record;
    if (auto why = sdlfront::startVideo()) {
        if (isatty(STDIN_FILENO)) {
            std::cerr << "escape: no display to open the window on (" << *why << "): playing in the terminal\n";
            return textfront::runText(STDIN_FILENO, std::cout, std::cerr,
                                      {options.artworkPath, options.record, options.adverts});
        }
        std::cerr << "escape: no display to open the window on (" << *why << "); --text plays in the terminal\n";
        return sdlfront::kExitWindowFailed;
    }
    return sdlfront::runWindow(options);
}

int start(int argc, char** argv)
{
    // Without the C streams underneath, a failed read of standard input is seen as one.
    std::ios::sync_with_stdio(false);
    const auto assets = game::assetDir(argv[0]);
    script::DriverOptions script;
    sdlfront::WindowOptions window;
    window.fontPath = (assets / game::kFontFile).string();
    std::string artworkPath = (assets / game::kArtworkFile).string();
    std::string scriptPath, recordPath, screenshotPath, size;
    std::set<std::string_view> given;
    bool text = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if ((arg == "--script" || arg == "--artwork" || arg == "--audio" || arg == "--screenshot" ||
             arg == "--record" || arg == "--size") &&
            !given.insert(arg).second)
            return usageError(std::string(arg) + " given twice");
        auto value = [&](std::string& into) {
            if (i + 1 >= argc)
                return false;
            into = argv[++i];
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--version") {
            std::cout << "escape " << game::version() << '\n';
            return 0;
        }
        if (arg == "--hidden") {
            script.hidden = true;
        } else if (arg == "--no-services") {
            script.services = false;
        } else if (arg == "--text") {
            text = true;
        } else if (arg == "--script") {
            if (!value(scriptPath))
                return usageError("--script needs a FILE (or - for the terminal)");
        } else if (arg == "--artwork") {
            if (!value(artworkPath))
                return usageError("--artwork needs a FILE");
        } else if (arg == "--audio") {
            if (!value(script.audioPath))
                return usageError("--audio needs a FILE.wav");
        } else if (arg == "--screenshot") {
            if (!value(screenshotPath))
                return usageError("--screenshot needs a FILE.png");
        } else if (arg == "--mute") {
            script.sound.muted = true;
        } else if (arg == "--no-ambience") {
            script.sound.ambience = false;
        } else if (arg == "--size") {
            if (!value(size) || !(window.size = parseSize(size)))
                return usageError("--size needs WxH, two whole numbers of pixels, such as 540x960");
        } else if (arg == "--fullscreen") {
            window.fullscreen = true;
        } else if (arg == "--trace") {
            window.trace = true;
        } else if (arg == "--record") {
            if (!value(recordPath))
                return usageError("--record needs a FILE");
        } else if (arg == "--adverts") {
            window.adverts = true;
        } else if (arg == "--exit-after-first-frame") {
            window.exitAfterFirstFrame = true;
        } else {
            return usageError("unknown option " + platform::printable(arg));
        }
    }
    script.artworkPath = window.artworkPath = artworkPath;
    window.sound = script.sound;
    if (!screenshotPath.empty() && scriptPath.empty())
        return usageError("--screenshot goes with --script: it pictures the screen the script ends on");
    if (!screenshotPath.empty()) {
        script.atEnd = [screenshotPath, font = window.fontPath](const platform::Stage& stage) {
            sdlfront::writeScreenshot(screenshotPath, font, stage, {});
        };
    }
    if (text && !scriptPath.empty())
        return usageError("--text and --script are two front ends: pick one");
    if (text)
        return playInTerminal(artworkPath, recordPath, window.adverts);
    if (!scriptPath.empty())
        return runScriptFile(scriptPath, script);
    return openWindow(window, recordPath);
}

}  // namespace

int main(int argc, char* argv[])
{
    return frontends::runAsFrontEnd(std::cout, std::cerr, [&] { return start(argc, argv); });
}
