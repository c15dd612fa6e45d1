// Where the window has libX11 keep its compiled Compose table: a folder of the game's own in the
// player's cache, only where nothing else decides already, made for its owner alone.
#include "frontends/window/compose_cache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using namespace sdlfront;
namespace fs = std::filesystem;

namespace {

constexpr const char* kApp = "org.example.game";

class ComposeCache : public testing::Test {
protected:
    void SetUp() override { fresh(); }
    // An empty home, and an environment with it and a display.
    void fresh()
    {
        home_ = fs::temp_directory_path() / ("compose_cache_test_" + std::to_string(getpid()));
        fs::remove_all(home_);
        fs::create_directories(home_);
        variables_ = {{"HOME", home_.string()}, {"DISPLAY", ":1"}};
    }
    void TearDown() override { fs::remove_all(home_); }

    ComposeCacheContext context()
    {
        ComposeCacheContext made;
        made.variable = [this](const char* name) -> const char* {
            const auto found = variables_.find(name);
            return found == variables_.end() ? nullptr : found->second.c_str();
        };
        made.systemCache = home_ / "system-cache";
        return made;
    }

    fs::path home_;
    std::map<std::string, std::string> variables_;
};

TEST_F(ComposeCache, AFolderOfTheGamesOwnInThePlayersCache)
{
    EXPECT_EQ(composeCacheFolder(context(), kApp), home_ / ".cache" / kApp / "compose");
    variables_["XDG_CACHE_HOME"] = "/elsewhere/cache";
    EXPECT_EQ(composeCacheFolder(context(), kApp), fs::path("/elsewhere/cache") / kApp / "compose");
    variables_["XDG_CACHE_HOME"] = "relative/cache";
    EXPECT_EQ(composeCacheFolder(context(), kApp), home_ / ".cache" / kApp / "compose")
        << "a relative XDG_CACHE_HOME is not a cache folder";
}

TEST_F(ComposeCache, NoneWhereTheChoiceIsMadeAlreadyOrWouldGoWrong)
{
    const struct {
        const char* why;
        const char* variable;  // set to a value, or unset where the value is null
        const char* value;
        const char* file;  // made in the home (or the system cache), if any
    } cases[] = {
        {"XCOMPOSECACHE names a folder", "XCOMPOSECACHE", "/somewhere", nullptr},
        {"XCOMPOSEFILE names the player's own table", "XCOMPOSEFILE", "/my/Compose", nullptr},
        {"no X display", "DISPLAY", nullptr, nullptr},
        {"no home", "HOME", nullptr, nullptr},
        {"a relative home", "HOME", "home", nullptr},
        {"the player's own Compose file", nullptr, nullptr, ".XCompose"},
        {"the cache folder libX11 uses by itself", nullptr, nullptr, ".compose-cache"},
        {"a system-wide cache", nullptr, nullptr, "system-cache"},
    };
    for (const auto& c : cases) {
        fresh();
        if (c.variable && c.value)
            variables_[c.variable] = c.value;
        else if (c.variable)
            variables_.erase(c.variable);
        if (c.file)
            fs::create_directories(home_ / c.file);
        EXPECT_EQ(composeCacheFolder(context(), kApp), std::nullopt) << c.why;
    }
    fresh();
    auto privileged = context();
    privileged.privileged = true;
    EXPECT_EQ(composeCacheFolder(privileged, kApp), std::nullopt) << "libX11 keeps no table for root";
}

TEST_F(ComposeCache, TheFolderIsMadeForItsOwnerAloneAndNamed)
{
    unsetenv("XCOMPOSECACHE");
    keepComposeTable(kApp, context());
    const fs::path folder = home_ / ".cache" / kApp / "compose";
    struct stat made {};
    ASSERT_EQ(stat(folder.c_str(), &made), 0) << folder;
    EXPECT_TRUE(S_ISDIR(made.st_mode));
    EXPECT_EQ(made.st_mode & 0777, 0700u);
    ASSERT_NE(std::getenv("XCOMPOSECACHE"), nullptr);
    EXPECT_EQ(std::getenv("XCOMPOSECACHE"), folder.string());
    unsetenv("XCOMPOSECACHE");
}

}  // namespace
