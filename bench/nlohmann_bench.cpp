// Reading and parsing the shipped artwork with nlohmann-json, the parser the loader used before
// simdjson, to weigh the two (docs/performance.md).
#include "bench_artwork.h"
#include "read_and_parse.h"

#include <nlohmann/json.hpp>

#include <benchmark/benchmark.h>

namespace {

void BM_ReadAndParseArtworkWithNlohmann(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(bench::readWholeFile(bench::artworkPath())));
}
BENCHMARK(BM_ReadAndParseArtworkWithNlohmann)->Unit(benchmark::kMillisecond);

}  // namespace
