// The fuzzers' seeds (fuzz/corpus) stay real inputs as the game changes: every seed script runs
// to its end (those named bad_* stop at their first line, as bad scripts do), and every seed
// artwork loads. An input that once made a fuzzer fail goes into the same folders, so that it
// is replayed here with every test run.
#include "support/run_script.h"

#include "artwork/artwork_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::filesystem::path> seeds(const char* folder)
{
    std::vector<std::filesystem::path> out;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ESCAPE_FUZZ_CORPUS) / folder))
        out.push_back(entry.path());
    return out;
}

std::string contents(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(FuzzSeeds, EverySeedScriptRunsAsItsNameSays)
{
    const auto scripts = seeds("script");
    ASSERT_FALSE(scripts.empty());
    for (const auto& path : scripts) {
        const auto run = script_test::runScript(contents(path));
        const int expected = path.filename().string().starts_with("bad_") ? 2 : 0;
        EXPECT_EQ(run.exitCode, expected) << path << ": " << run.errors;
    }
}

TEST(FuzzSeeds, EverySeedArtworkLoads)
{
    const auto artworks = seeds("artwork");
    ASSERT_FALSE(artworks.empty());
    for (const auto& path : artworks) {
        try {
            artwork::parseArtwork(contents(path), path.string());
        } catch (const artwork::ArtworkError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

}  // namespace
