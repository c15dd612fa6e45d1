// Opens escape-window.so (window_library.h), once, when the binary first draws: a window or a
// screenshot. Until then none of SDL's libraries is loaded.
#pragma once

#include "frontends/window_library/window_library.h"

#include <filesystem>

namespace window_library {

// The library's calls, opened the first time: from beside the binary in the build tree, else
// from the package's private library folder, reached from the binary's folder (binaryFolder,
// game/asset_dir.h) as the build installs it. Throws std::runtime_error naming the file when it
// is missing or cannot be loaded. On a phone the window is linked into the game's one library,
// which SDL's activity loads, and its calls are simply those.
const Calls& openWindowLibrary(const std::filesystem::path& binaryFolder);

}  // namespace window_library
