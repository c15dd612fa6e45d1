// Feeds arbitrary scripts to the headless driver on the shipped artwork: every line must run or
// stop the script with a message and one of the driver's exit codes, never crash. Anything the
// driver lets escape (which the game's last resort would turn into "escape: ..." and exit 2) is a
// finding. The artwork is loaded once for the process, and
// each script's game time is bounded, so that every input runs in a short time.
#include "frontends/exit_codes.h"
#include "frontends/script/script_driver.h"
#include "game/game.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Two minutes of game time: through the encounter's timer and the whole ending, yet a few
// thousand ticks at most.
constexpr std::chrono::milliseconds kGameTimeLimit = std::chrono::minutes{2};

[[noreturn]] void finding(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "script_fuzz: %s: %s\n", what, detail.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto artwork = std::make_shared<const artwork::Artwork>(game::loadGameArtwork(ESCAPE_ARTWORK_PATH));
    script::DriverOptions options;
    options.artwork = artwork;
    options.keepGoing = true;
    options.gameTimeLimit = kGameTimeLimit;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out, err;
    int exitCode = 0;
    try {
        exitCode = script::runScript(in, out, err, options);
    } catch (const std::exception& e) {
        finding("the last resort would end the run", e.what());
    } catch (...) {
        finding("the last resort would end the run", "an exception that is no std::exception");
    }
    if (exitCode != frontends::kExitOk && exitCode != frontends::kExitExpectFailed &&
        exitCode != frontends::kExitFailed)
        finding("an exit code the driver does not give", std::to_string(exitCode));
    return 0;
}
