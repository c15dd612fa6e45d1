#include "game/asset_dir.h"

#include <system_error>

namespace game {

std::filesystem::path binaryFolder(const char* argv0)
{
    std::error_code error;
    std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        binary = std::filesystem::absolute(argv0 ? argv0 : "", error);
    return binary.parent_path();
}

std::filesystem::path assetDir(const char* argv0)
{
#if defined(__ANDROID__)
    // An app's assets are inside its package, where SDL_RWops finds them by bare file name.
    (void)argv0;
    return {};
#else
    const std::filesystem::path folder = binaryFolder(argv0);
    std::error_code error;
    const std::filesystem::path beside = folder / "assets";  // the build tree
    if (std::filesystem::is_directory(beside, error))
        return beside;
    return (folder / ESCAPE_ASSETS_FROM_BINDIR).lexically_normal();  // an installed copy
#endif
}

std::filesystem::path fontPath(const std::filesystem::path& assets)
{
    const std::filesystem::path beside = assets / kFontFile;
#if defined(ESCAPE_SYSTEM_FONT)
    // Where neither is there, the font the assets folder lacks is the one a message names.
    std::error_code error;
    if (!std::filesystem::exists(beside, error) && std::filesystem::exists(ESCAPE_SYSTEM_FONT, error))
        return ESCAPE_SYSTEM_FONT;
#endif
    return beside;
}

std::string_view version() { return ESCAPE_VERSION; }

}  // namespace game
