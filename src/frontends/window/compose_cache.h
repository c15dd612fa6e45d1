// The Compose table of X11's input method, kept compiled between runs. libX11 reads the locale's
// Compose file (half a megabyte, one getc at a time) while SDL's video opens the input method, a
// third of that start-up, and once another thread exists every one of those getc takes a lock.
// libX11 can keep the table it compiled in a folder of the player's and map it at the next start
// instead; it does so by itself only where that folder (~/.compose-cache) already exists. The
// table is the same either way, so the keys do what they did.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace sdlfront {

// What the choice of the folder looks at: the environment and the process's ids.
struct ComposeCacheContext {
    std::function<const char*(const char*)> variable;  // an environment variable, null when unset
    bool privileged = false;                           // root or set-user-id: libX11 keeps no table then
    std::filesystem::path systemCache = "/var/cache/libx11/compose";

    static ComposeCacheContext ofThisProcess();
};

// The folder to keep the table in, for the game whose id is `appId`: $XDG_CACHE_HOME/ID/compose,
// or ~/.cache/ID/compose. None where the choice is made already or would go wrong: the folder
// named in XCOMPOSECACHE, an existing ~/.compose-cache or system-wide cache (which libX11 uses
// by itself), a Compose file of the player's own (XCOMPOSEFILE, ~/.XCompose: it may include
// files that libX11 would not see change), no X display, no home, or a privileged process.
std::optional<std::filesystem::path> composeCacheFolder(const ComposeCacheContext& context, const std::string& appId);

// Makes that folder (for its owner alone, as libX11 requires) and names it in XCOMPOSECACHE, for
// SDL's video to find; call it before SDL starts its video and before any other thread. Where
// there is none, or it cannot be made, nothing changes.
void keepComposeTable(const std::string& appId,
                      const ComposeCacheContext& context = ComposeCacheContext::ofThisProcess());

}  // namespace sdlfront
