#include "game/asset_dir.h"

#include <system_error>

namespace game {

std::filesystem::path assetDir(const char* argv0)
{
    std::error_code error;
    std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        binary = std::filesystem::absolute(argv0 ? argv0 : "", error);
    return binary.parent_path() / "assets";
}

}  // namespace game
