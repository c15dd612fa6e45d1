// Opens escape-window.so (window_library.h), once, when the binary first draws: a window or a
// screenshot. Until then none of SDL's libraries is loaded.
#pragma once

#include "frontends/window_library/window_library.h"

#include <filesystem>

namespace window_library {

// Where the library is: beside the binary in the build tree, else in the package's private
// library folder, reached from the binary's folder (binaryFolder, game/asset_dir.h) as the
// build installs it.
std::filesystem::path libraryPath(const std::filesystem::path& binaryFolder);

// The library's calls, opened from libraryPath the first time. Throws std::runtime_error naming
// the file when it is missing or cannot be loaded.
const Calls& openWindowLibrary(const std::filesystem::path& binaryFolder);

}  // namespace window_library
