// The game's entry in a web page. The page (index.html) reads its own address and turns it into
// arguments: `--script FILE` runs FILE, which the page fetched into the in-memory file system,
// through the script driver on the virtual clock; each trace line reaches the console as one
// message and main's result is the driver's exit code. The page's files are preloaded under
// /assets.
#include "frontends/script/script_driver.h"
#include "game/asset_dir.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

int main(int argc, char** argv)
{
    if (argc != 3 || std::string_view(argv[1]) != "--script") {
        std::cerr << "escape: this page runs only scripts: open it as index.html?script=FILE\n";
        return script::kExitBadInput;
    }
    std::ifstream file(argv[2]);
    if (!file) {
        std::cerr << "escape: cannot read the script " << argv[2] << "\n";
        return script::kExitBadInput;
    }
    script::DriverOptions options;
    options.artworkPath = (std::filesystem::path("/assets") / game::kArtworkFile).string();
    return script::runScript(file, std::cout, std::cerr, options);
}
