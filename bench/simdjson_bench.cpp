// Reading and parsing the shipped artwork with simdjson instead of nlohmann-json, to weigh the
// parser the loader uses (docs/performance.md). Built only where simdjson is installed.
#include "bench_artwork.h"

#include <simdjson.h>

#include <benchmark/benchmark.h>

namespace {

void BM_ReadAndParseArtworkWithSimdjson(benchmark::State& state)
{
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::padded_string text;
        simdjson::dom::element document;
        if (simdjson::padded_string::load(bench::artworkPath()).get(text) || parser.parse(text).get(document))
            state.SkipWithError("simdjson cannot read the artwork");
        benchmark::DoNotOptimize(document);
    }
}
BENCHMARK(BM_ReadAndParseArtworkWithSimdjson)->Unit(benchmark::kMillisecond);

}  // namespace
