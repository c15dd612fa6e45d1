// Where the game's files are: in `assets/` beside the binary (build/escape -> build/assets/), or
// for an installed copy in share/escape/ of its prefix, found from the binary's own folder, so
// that any prefix works; never at a path compiled in.
#pragma once

#include <filesystem>
#include <string_view>

namespace game {

inline constexpr std::string_view kArtworkFile = "artwork.json";
inline constexpr std::string_view kFontFile = "DejaVuSans.ttf";  // copied there by the build

// The folder of the running binary; argv0 is the fallback where the system cannot tell the
// binary's own path.
std::filesystem::path binaryFolder(const char* argv0);

// The assets folder: assets/ beside the running binary in the build tree, or the installed
// share/escape/ reached from the binary's folder (binaryFolder). On a phone: the empty path, so
// that files are named relative to the app's assets folder.
std::filesystem::path assetDir(const char* argv0);

// The font to draw labels in: kFontFile in the assets folder (the build's copy, or the
// package's link to the system's), else the system's own copy from fonts-dejavu-core, so that a
// folder without the font still draws.
std::filesystem::path fontPath(const std::filesystem::path& assets);

// The game's version, as the build gives it.
std::string_view version();

}  // namespace game
