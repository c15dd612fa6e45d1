// Every test here drives the window on a virtual X server: without Xvfb, xdotool (which moves
// its pointer and presses its keys) or xwd (which reads what the window shows) they are skipped,
// each saying which of them is missing, rather than failed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

bool onPath(const std::string& tool)
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        std::error_code error;
        const auto status = std::filesystem::status(std::filesystem::path(folder) / tool, error);
        if (!error && std::filesystem::is_regular_file(status) &&
            (status.permissions() & std::filesystem::perms::others_exec) != std::filesystem::perms::none)
            return true;
    }
    return false;
}

class NeededTools : public testing::Environment {
public:
    void SetUp() override
    {
        std::string missing;
        for (const char* tool : {"Xvfb", "xdotool", "xwd"}) {
            if (!onPath(tool))
                missing += std::string(missing.empty() ? "" : ", ") + tool;
        }
        if (!missing.empty())
            GTEST_SKIP() << "not installed: " << missing << " (scripts/install-deps.sh installs them)";
    }
};

const testing::Environment* const kNeededTools = testing::AddGlobalTestEnvironment(new NeededTools);

}  // namespace
