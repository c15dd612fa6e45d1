// Where the game's files are: in `assets/` beside the binary (build/escape -> build/assets/),
// wherever the build tree or an installed copy lies, never at a system path.
#pragma once

#include <filesystem>
#include <string_view>

namespace game {

inline constexpr std::string_view kArtworkFile = "artwork.json";
inline constexpr std::string_view kFontFile = "DejaVuSans.ttf";  // copied there by the build

// The assets folder beside the running binary; argv0 is the fallback where the system cannot
// tell the binary's own path.
std::filesystem::path assetDir(const char* argv0);

}  // namespace game
