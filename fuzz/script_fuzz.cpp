// Feeds arbitrary scripts to the headless driver on the shipped artwork: every line must run or
// stop the script with a message, never crash. The artwork is loaded once for the process, and
// each script's game time is bounded, so that every input runs in a short time.
#include "frontends/script/script_driver.h"
#include "game/game.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Two minutes of game time: through the encounter's timer and the whole ending, yet a few
// thousand ticks at most.
constexpr std::int64_t kGameTimeLimitMs = 2 * 60 * 1000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto artwork = std::make_shared<const platform::Artwork>(game::loadGameArtwork(ESCAPE_ARTWORK_PATH));
    script::DriverOptions options;
    options.artwork = artwork;
    options.keepGoing = true;
    options.gameTimeLimitMs = kGameTimeLimitMs;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out, err;
    script::runScript(in, out, err, options);
    return 0;
}
