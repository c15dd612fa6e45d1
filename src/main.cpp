// The game's one binary. It picks a front end from its options; today that is the headless
// script driver, reading a script file or the terminal.
#include "frontends/last_resort.h"
#include "frontends/script/script_driver.h"
#include "frontends/sdl/screenshot.h"
#include "game/asset_dir.h"
#include "platform/printable.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

constexpr std::string_view kUsage =
    "usage: escape --script FILE [--hidden] [--no-services] [--artwork FILE] [--audio FILE.wav]\n"
    "              [--screenshot FILE.png] [--mute] [--no-ambience]\n"
    "\n"
    "  --script FILE    run the game headless on a virtual clock, one command a line from FILE\n"
    "                   (- reads standard input), and write a trace of what the game does;\n"
    "                   at a terminal a bad line is reported and the game goes on\n"
    "  --hidden         start with the main scene detached from the display (`show` attaches it)\n"
    "  --no-services    run without the native services component\n"
    "  --artwork FILE   load the artwork from FILE instead of assets/artwork.json beside the binary\n"
    "  --audio FILE.wav with --script: write what would have played, on the virtual clock, as a\n"
    "                   WAV file (16-bit, one channel, 22050 Hz)\n"
    "  --screenshot FILE.png\n"
    "                   with --script: once the script stops, draw the screen as it then stands\n"
    "                   into a PNG of the canvas's size (no display needed)\n"
    "  --mute           no sound\n"
    "  --no-ambience    only the cues sound: no low ambience under the locations\n"
    "  --help           show this text\n"
    "\n"
    "Exit codes: 0 the script ran to its end, 1 an expect failed, 2 bad options, script or artwork.\n";

int usageError(const std::string& message)
{
    std::cerr << "escape: " << message << "\n\n" << kUsage;
    return script::kExitBadInput;
}

int start(int argc, char** argv)
{
    // Without the C streams underneath, a failed read of standard input is seen as one.
    std::ios::sync_with_stdio(false);
    script::DriverOptions options;
    const std::filesystem::path assets = game::assetDir(argv[0]);
    options.artworkPath = (assets / game::kArtworkFile).string();
    std::string scriptPath;
    std::string screenshotPath;
    std::set<std::string_view> given;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if ((arg == "--script" || arg == "--artwork" || arg == "--audio" || arg == "--screenshot") &&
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
        if (arg == "--hidden") {
            options.hidden = true;
        } else if (arg == "--no-services") {
            options.services = false;
        } else if (arg == "--script") {
            if (!value(scriptPath))
                return usageError("--script needs a FILE (or - for the terminal)");
        } else if (arg == "--artwork") {
            if (!value(options.artworkPath))
                return usageError("--artwork needs a FILE");
        } else if (arg == "--audio") {
            if (!value(options.audioPath))
                return usageError("--audio needs a FILE.wav");
        } else if (arg == "--screenshot") {
            if (!value(screenshotPath))
                return usageError("--screenshot needs a FILE.png");
        } else if (arg == "--mute") {
            options.sound.muted = true;
        } else if (arg == "--no-ambience") {
            options.sound.ambience = false;
        } else {
            return usageError("unknown option " + platform::printable(arg));
        }
    }
    if (!screenshotPath.empty() && scriptPath.empty())
        return usageError("--screenshot goes with --script: it pictures the screen the script ends on");
    if (scriptPath.empty())
        return usageError("the window front end is not built yet: use --script FILE, or --script - "
                          "to type commands");

    if (!screenshotPath.empty()) {
        options.atEnd = [screenshotPath, font = (assets / game::kFontFile).string()](const platform::Stage& stage) {
            sdlfront::writeScreenshot(screenshotPath, font, stage, {});
        };
    }

    if (scriptPath == "-") {
        options.keepGoing = isatty(STDIN_FILENO) != 0;  // a typo at the terminal does not end the game
        return script::runScript(std::cin, std::cout, std::cerr, options);
    }
    std::ifstream file(scriptPath);
    if (!file)
        return usageError("cannot open the script " + platform::printable(scriptPath) + ": " + std::strerror(errno));
    return script::runScript(file, std::cout, std::cerr, options);
}

}  // namespace

int main(int argc, char** argv)
{
    return frontends::runAsFrontEnd(std::cout, std::cerr, [&] { return start(argc, argv); });
}
