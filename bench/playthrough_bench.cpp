// A whole scripted playthrough through the headless driver, its trace written to nowhere.
#include "playthrough.h"

#include "frontends/script/script_driver.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <streambuf>

namespace {

// Takes everything and keeps nothing, so that the row measures the game and not a growing string.
class NullBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

void BM_ScriptedPlaythrough(benchmark::State& state)
{
    script::DriverOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    NullBuffer nowhere;
    std::ostream out(&nowhere);
    std::ostringstream errors;
    for (auto _ : state) {
        std::istringstream in(bench::kPlaythrough);
        if (script::runScript(in, out, errors, options) != script::kExitOk)
            state.SkipWithError(errors.str().c_str());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScriptedPlaythrough)->Unit(benchmark::kMillisecond);

}  // namespace
