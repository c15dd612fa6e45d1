// Whole scripted playthroughs through the headless driver, its trace written to nowhere: one
// script of N playthroughs in a row, the game started once for them. An item is a playthrough.
#include "bench_artwork.h"
#include "playthrough.h"

#include "frontends/exit_codes.h"
#include "frontends/script/script_driver.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <streambuf>
#include <string>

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
    options.artworkPath = bench::artworkPath();
    NullBuffer nowhere;
    std::ostream out(&nowhere);
    std::ostringstream errors;
    std::string script;
    for (int i = 0; i < state.range(0); ++i)
        script += bench::kPlaythrough;
    for (auto _ : state) {
        std::istringstream in(script);
        if (script::runScript(in, out, errors, options) != frontends::kExitOk)
            state.SkipWithError(errors.str().c_str());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ScriptedPlaythrough)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
