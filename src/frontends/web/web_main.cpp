// The game's entry in a web page. The page (escape_page.js) reads its own address and turns it
// into arguments:
//   (none), --trace, --adverts, --reduced-motion
//                       the live game in the canvas; --trace writes the script driver's trace
//                       lines to the console while playing, --adverts shows each full-screen
//                       advert as a placeholder to close, --reduced-motion draws the scenery
//                       still (the page asks for it when the player's system prefers less motion)
//   --script FILE       FILE, which the page fetched into the in-memory file system, run through
//                       the script driver on the virtual clock; each trace line reaches the
//                       console as one message and main answers the driver's exit code
// The page's files are preloaded under /assets.
#include "command_line/options.h"
#include "common/printable.h"
#include "frontends/exit_codes.h"
#include "frontends/last_resort.h"
#include "frontends/script/script_driver.h"
#include "frontends/web/page_game.h"
#include "game/asset_dir.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <string_view>
#include <variant>

namespace {

const std::filesystem::path kAssets = "/assets";

// The options of the escape binary that the page gives, read by the same table and checks.
constexpr std::array<std::string_view, 4> kPageOptions = {"script", "trace", "adverts", "reduced-motion"};

int start(int argc, char** argv)
{
    const auto parsed = command_line::parse(std::span<const char* const>(argv + 1, argv + argc), kPageOptions);
    if (const auto* fault = std::get_if<command_line::Fault>(&parsed)) {
        std::cerr << "escape: " << fault->message << "\n";
        return frontends::kExitFailed;
    }
    const command_line::Settings& settings = std::get<command_line::Settings>(parsed);
    const std::string artworkPath = (kAssets / game::kArtworkFile).string();
    if (settings.frontEnd == command_line::kScript) {
        std::ifstream file(settings.scriptPath);
        if (!file) {
            std::cerr << "escape: cannot read the script " << common::printable(settings.scriptPath) << "\n";
            return frontends::kExitFailed;
        }
        script::DriverOptions options;
        options.artworkPath = artworkPath;
        return script::runScript(file, std::cout, std::cerr, options);
    }
    sdlfront::WindowOptions options;
    options.artworkPath = artworkPath;
    options.fontPath = (kAssets / game::kFontFile).string();
    options.trace = settings.trace;
    options.adverts = settings.adverts;
    options.reducedMotion = settings.reducedMotion;
    options.sceneBars = true;  // a phone's screen around the game shows the scene, not black
    return web::startInPage(options);
}

}  // namespace

int main(int argc, char** argv)
{
    return frontends::runAsFrontEnd(std::cout, std::cerr, [&] { return start(argc, argv); });
}
