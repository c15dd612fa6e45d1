// The artwork that the in-process benchmarks run on: the shipped one, or the file that
// ESCAPE_BENCH_ARTWORK names, to compare the engine on another artwork.
#pragma once

#include <cstdlib>
#include <string>

namespace bench {

inline const std::string& artworkPath()
{
    static const std::string path = [] {
        const char* chosen = std::getenv("ESCAPE_BENCH_ARTWORK");
        return std::string(chosen && *chosen ? chosen : ESCAPE_ARTWORK_PATH);
    }();
    return path;
}

}  // namespace bench
