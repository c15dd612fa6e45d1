// The game's one binary. It picks a front end from its options (command_line/options.h): the
// window by default, the terminal with --text, the headless script driver with --script. The
// window and screenshots are drawn by the window's library, opened only when the run draws
// (frontends/window_library).
#include "command_line/options.h"
#include "common/printable.h"
#include "frontends/exit_codes.h"
#include "frontends/last_resort.h"
#include "frontends/script/script_driver.h"
#include "frontends/text/text_frontend.h"
#include "frontends/window_library/open_window_library.h"
#include "game/asset_dir.h"
#include "game/output_clash.h"
#include "game/record_file.h"
#include "game/screen_feedback.h"

#if defined(__ANDROID__)
#include <SDL_main.h>  // on a phone, SDL's own start-up calls this main
#endif

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include <unistd.h>

namespace {

using command_line::Settings;
using frontends::kExitFailed;

// What --help and --version print; a failure to write it is a failure of the run.
int print(const std::string& text, const char* what)
{
    std::cout << text << std::flush;
    if (std::cout)
        return frontends::kExitOk;
    std::cerr << "escape: cannot write the " << what << ": " << std::strerror(errno) << '\n';
    return kExitFailed;
}

// Where the binary is, which its assets and its window's library are found from.
struct Place {
    std::filesystem::path binaryFolder;
    std::string fontPath;
};

int runScriptFile(const Settings& settings, const Place& place)
{
    // The picture shows what a player would see: the pressed look, the seen marks and the rest.
    game::ScreenFeedback feedback;
    script::DriverOptions options;
    options.artworkPath = settings.artworkPath;
    options.hidden = settings.hidden;
    options.services = !settings.noServices;
    options.audioPath = settings.audioPath;
    options.sound = {settings.mute, !settings.noAmbience};
    if (!settings.screenshotPath.empty()) {
        // Opened before the script runs, so that a game without its drawing says so at once.
        const window_library::Calls& drawing = window_library::openWindowLibrary(place.binaryFolder);
        options.feedback = &feedback;
        options.atEnd = [path = settings.screenshotPath, &place, &drawing, &feedback](const engine::Stage& stage) {
            game::Picture picture;
            feedback.picture(stage, picture);
            drawing.writeScreenshot(path, place.fontPath, stage.artwork(), picture.shown, stage.focusedField(),
                                    picture.over);
        };
    }
    if (settings.scriptPath == "-") {
        options.keepGoing = isatty(STDIN_FILENO) != 0;  // a typo at the terminal does not end the game
        return script::runScript(std::cin, std::cout, std::cerr, options);
    }
    std::ifstream file(settings.scriptPath);
    if (!file) {
        std::cerr << "escape: cannot open the script " << common::printable(settings.scriptPath) << ": "
                  << std::strerror(errno) << '\n';
        return kExitFailed;
    }
    return script::runScript(file, std::cout, std::cerr, options);
}

// The record of the session, if one is asked for. Throws game::RecordError, which says why, when
// it cannot be written.
std::unique_ptr<game::RecordFile> openRecord(const Settings& settings)
{
    if (settings.recordPath.empty())
        return nullptr;
    return std::make_unique<game::RecordFile>(settings.recordPath);
}

int playInTerminal(const Settings& settings)
{
    const auto record = openRecord(settings);
    return textfront::runText(STDIN_FILENO, std::cout, std::cerr,
                              {settings.artworkPath, record ? &record->stream() : nullptr, settings.adverts});
}

int openWindow(const Settings& settings, const Place& place)
{
    const window_library::Calls& window = window_library::openWindowLibrary(place.binaryFolder);
    const auto record = openRecord(settings);
    sdlfront::WindowOptions options;
    options.artworkPath = settings.artworkPath;
    options.fontPath = place.fontPath;
    options.size = settings.size;
    options.fullscreen = settings.fullscreen;
    options.trace = settings.trace;
    options.record = record ? &record->stream() : nullptr;
    options.exitAfterFirstFrame = settings.exitAfterFirstFrame;
    options.adverts = settings.adverts;
    options.reducedMotion = settings.reducedMotion;
    options.sound = {settings.mute, !settings.noAmbience};
    // The window's class is the game's id, which its desktop file is named after and names as
    // its StartupWMClass, so that a desktop matches the two; a class set from outside stays.
    setenv("SDL_VIDEO_X11_WMCLASS", ESCAPE_APP_ID, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", ESCAPE_APP_ID, 0);
    // An environment variable too, set before the artwork's loading thread starts.
    window.keepComposeTable(ESCAPE_APP_ID);
    options.artwork = window.loadArtwork(options.artworkPath);
    if (auto why = window.startVideo()) {
        if (isatty(STDIN_FILENO)) {
            std::cerr << "escape: no display to open the window on (" << *why << "): playing in the terminal\n";
            return textfront::runText(STDIN_FILENO, std::cout, std::cerr,
                                      {options.artworkPath, options.record, options.adverts});
        }
        std::cerr << "escape: no display to open the window on (" << *why << "); --text plays in the terminal\n";
        return kExitFailed;
    }
    return window.runWindow(options);
}

// What the run reads and what it writes, compared before anything is opened: the line that
// refuses an output that would destroy an input or another output, if one would.
std::optional<std::string> outputClash(const Settings& settings, const std::string& fontPath)
{
    using game::RunFile;
    std::vector<RunFile> inputs{{"standard input", "standard input", "", STDIN_FILENO},
                                {"the artwork", "the artwork", settings.artworkPath},
                                {"the font", "the font", fontPath}};
    if (!settings.scriptPath.empty() && settings.scriptPath != "-")
        inputs.push_back({"the script", "the script", settings.scriptPath});
    std::vector<RunFile> outputs;
    const auto output = [&](const std::string& path, const std::string& role, const std::string& preposition) {
        if (!path.empty())
            outputs.push_back({role + preposition + common::printable(path), role, path});
    };
    output(settings.recordPath, "the record", " ");
    output(settings.screenshotPath, "the screenshot", " ");
    output(settings.audioPath, "the sound", " to ");
    outputs.push_back({"standard output", "standard output", "", STDOUT_FILENO});
    return game::outputClash(inputs, outputs);
}

int start(int argc, char** argv)
{
    // Without the C streams underneath, a failed read of standard input is seen as one.
    std::ios::sync_with_stdio(false);
    // A reader that goes away (`escape --text | head`) is a failed write, which every front end
    // tells in one line and ends on with its record closed, not a death without a word.
    std::signal(SIGPIPE, SIG_IGN);
    auto parsed = command_line::parse(std::span<const char* const>(argv + 1, argv + argc));
    if (const auto* fault = std::get_if<command_line::Fault>(&parsed)) {
        std::cerr << "escape: " << fault->message << "\nTry 'escape --help' for more information.\n";
        return kExitFailed;
    }
    Settings& settings = std::get<Settings>(parsed);
    switch (settings.request) {
    case Settings::Request::help:
        return print(command_line::usageText(), "help");
    case Settings::Request::version:
        return print(command_line::versionText(), "version");
    case Settings::Request::play:
        break;
    }
    const auto assets = game::assetDir(argv[0]);
    if (settings.artworkPath.empty())
        settings.artworkPath = (assets / game::kArtworkFile).string();
    const Place place{game::binaryFolder(argv[0]), game::fontPath(assets).string()};
    if (const auto clash = outputClash(settings, place.fontPath)) {
        std::cerr << "escape: " << *clash << '\n';
        return kExitFailed;
    }
    switch (settings.frontEnd) {
    case command_line::kText:
        return playInTerminal(settings);
    case command_line::kScript:
        return runScriptFile(settings, place);
    case command_line::kWindow:
        break;
    }
    return openWindow(settings, place);
}

}  // namespace

int main(int argc, char* argv[])
{
    return frontends::runAsFrontEnd(std::cout, std::cerr, [&] { return start(argc, argv); });
}
