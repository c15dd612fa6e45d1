// Feeds arbitrary scripts to the headless driver on the shipped artwork: every line must run or
// stop the script with a message, never crash.
#include "frontends/script/script_driver.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    script::DriverOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    options.keepGoing = true;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out, err;
    script::runScript(in, out, err, options);
    return 0;
}
