// A copy of build/escape in a folder of its own, as the build tree has it: the binary, its
// window's library beside it (unless a test leaves it out) and assets/ with the artwork. The
// font is the test's to give or leave out.
#pragma once

#include "game/asset_dir.h"

#include <filesystem>

namespace testing_support {

enum class WindowLibrary { copied, leftOut };

inline void copyTheGame(const std::filesystem::path& folder, WindowLibrary library = WindowLibrary::copied)
{
    namespace fs = std::filesystem;
    fs::create_directories(folder / "assets");
    fs::copy_file(ESCAPE_BINARY, folder / "escape", fs::copy_options::overwrite_existing);
    if (library == WindowLibrary::copied)
        fs::copy_file(ESCAPE_WINDOW_LIBRARY, folder / fs::path(ESCAPE_WINDOW_LIBRARY).filename(),
                      fs::copy_options::overwrite_existing);
    fs::copy_file(ESCAPE_ARTWORK_PATH, folder / "assets" / game::kArtworkFile, fs::copy_options::overwrite_existing);
}

}  // namespace testing_support
