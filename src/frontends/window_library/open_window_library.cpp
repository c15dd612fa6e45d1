#include "frontends/window_library/open_window_library.h"

#include "common/printable.h"

#include <stdexcept>
#include <string>
#include <system_error>

#if !defined(__ANDROID__)
#include <dlfcn.h>
#endif

namespace window_library {

#if defined(__ANDROID__)

const Calls& openWindowLibrary(const std::filesystem::path&) { return *escape_window_calls(); }

#else

namespace {

std::filesystem::path libraryPath(const std::filesystem::path& binaryFolder)
{
    std::error_code error;
    const std::filesystem::path beside = binaryFolder / ESCAPE_WINDOW_LIBRARY_FILE;  // the build tree
    if (std::filesystem::exists(beside, error))
        return beside;
    return (binaryFolder / ESCAPE_WINDOW_LIBRARY_FROM_BINDIR / ESCAPE_WINDOW_LIBRARY_FILE)
        .lexically_normal();  // an installed copy
}

const Calls& open(const std::filesystem::path& binaryFolder)
{
    const std::filesystem::path path = libraryPath(binaryFolder);
    const auto fail = [&](std::string why) {
        // dlerror() begins with the path, which the message gives already.
        const std::string prefix = path.string() + ": ";
        if (why.starts_with(prefix))
            why.erase(0, prefix.size());
        throw std::runtime_error("cannot load the window's library " + common::printable(path.string()) + ": " +
                                 common::printable(why));
    };
    // Kept open for the rest of the process: the window and the screenshots run from it.
    void* library = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        fail(dlerror());
    const auto entry = reinterpret_cast<decltype(&escape_window_calls)>(dlsym(library, kEntryName));
    if (!entry)
        fail(dlerror());
    return *entry();
}

}  // namespace

const Calls& openWindowLibrary(const std::filesystem::path& binaryFolder)
{
    static const Calls& calls = open(binaryFolder);
    return calls;
}

#endif

}  // namespace window_library
