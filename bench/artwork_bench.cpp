// Loading the shipped artwork (read, parse, check, build the model), beside reading and parsing
// the same file alone. Their ratio is the loader's own cost.
#include "bench_artwork.h"
#include "read_and_parse.h"

#include "artwork/artwork_loader.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ReadAndParseArtwork(benchmark::State& state)
{
    for (auto _ : state) {
        simdjson::dom::parser parser;  // a new one each time, as the loader makes
        benchmark::DoNotOptimize(bench::readAndParse(parser, bench::artworkPath()));
    }
}
BENCHMARK(BM_ReadAndParseArtwork)->Unit(benchmark::kMillisecond);

void BM_LoadArtwork(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(artwork::loadArtworkFile(bench::artworkPath()));
}
BENCHMARK(BM_LoadArtwork)->Unit(benchmark::kMillisecond);

}  // namespace
