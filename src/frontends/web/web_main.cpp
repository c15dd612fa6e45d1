// The game's entry in a web page. The page (escape_page.js) reads its own address and turns it
// into arguments:
//   (none), --trace, --adverts
//                       the live game in the canvas; --trace writes the script driver's trace
//                       lines to the console while playing, --adverts shows each full-screen
//                       advert as a placeholder to close
//   --script FILE       FILE, which the page fetched into the in-memory file system, run through
//                       the script driver on the virtual clock; each trace line reaches the
//                       console as one message and main answers the driver's exit code
// The page's files are preloaded under /assets.
#include "frontends/exit_codes.h"
#include "frontends/last_resort.h"
#include "frontends/script/script_driver.h"
#include "frontends/web/page_game.h"
#include "game/asset_dir.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

namespace {

const std::filesystem::path kAssets = "/assets";

int start(int argc, char** argv)
{
    const std::string artworkPath = (kAssets / game::kArtworkFile).string();
    if (argc == 3 && std::string_view(argv[1]) == "--script") {
        std::ifstream file(argv[2]);
        if (!file) {
            std::cerr << "escape: cannot read the script " << argv[2] << "\n";
            return frontends::kExitFailed;
        }
        script::DriverOptions options;
        options.artworkPath = artworkPath;
        return script::runScript(file, std::cout, std::cerr, options);
    }
    sdlfront::WindowOptions options;
    options.artworkPath = artworkPath;
    options.fontPath = (kAssets / game::kFontFile).string();
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--trace" && !options.trace) {
            options.trace = true;
        } else if (arg == "--adverts" && !options.adverts) {
            options.adverts = true;
        } else {
            std::cerr << "escape: the page takes ?script=FILE, or ?trace=1 and ?adverts=1\n";
            return frontends::kExitFailed;
        }
    }
    return web::startInPage(options);
}

}  // namespace

int main(int argc, char** argv)
{
    return frontends::runAsFrontEnd(std::cout, std::cerr, [&] { return start(argc, argv); });
}
