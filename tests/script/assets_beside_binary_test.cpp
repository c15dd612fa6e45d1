// The binary reads its files from the assets folder beside itself, wherever it is started from.
#include "support/own_temp_path.h"
#include "support/run_binary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using script_test::runBinary;

namespace {

TEST(Assets, TheBinaryFindsItsArtworkBesideItselfAndNotWhereItWasBuilt)
{
    auto run = runBinary("--script -", "tick\nstate\n", "cd / && " + std::string(ESCAPE_BINARY));
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.out.rfind("enter 1\n", 0), 0u) << run.out;

    // A copy elsewhere, with no assets folder beside it, takes itself for an installed one: it
    // looks in share/escape/ of its prefix and says where.
    const std::filesystem::path elsewhere = testing_support::ownTempPath("copy");
    std::filesystem::create_directories(elsewhere / "bin");
    std::filesystem::copy_file(ESCAPE_BINARY, elsewhere / "bin" / "escape",
                               std::filesystem::copy_options::overwrite_existing);
    run = runBinary("--script -", "tick\n", (elsewhere / "bin" / "escape").string());
    EXPECT_EQ(run.exitCode, 2);
    const std::string expected = (elsewhere / "share" / "escape" / "artwork.json").string();
    EXPECT_NE(run.errors.find(expected), std::string::npos) << "expected " << expected << " in: " << run.errors;
    std::filesystem::remove_all(elsewhere);
}

}  // namespace
