/*
 * Chooses a folder for libX11's compiled Compose table and names it in the environment.
 * composeCacheFolder only looks and decides, from the variables and ids that ComposeCacheContext
 * hands it; keepComposeTable then makes the folder and sets the variable. A refusal or a failed
 * step returns before setenv, so XCOMPOSECACHE stays as it was.
 */
#include "frontends/window/compose_cache.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace sdlfront {

namespace {

bool present(const std::filesystem::path& path)
{
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

std::optional<std::filesystem::path> absolute(const char* value)
{
    // An empty or relative value counts as unset: "cache" gives none, "/home/x" gives a path.
    if (!value || value[0] != '/')
        return std::nullopt;
    return std::filesystem::path(value);
}

}  // namespace

std::optional<std::filesystem::path> composeCacheFolder(const ComposeCacheContext& context, const std::string& appId)
{
    const auto& variable = context.variable;
    const auto home = absolute(variable("HOME"));
    if (context.privileged || !variable("DISPLAY") || variable("XCOMPOSECACHE") || variable("XCOMPOSEFILE") || !home)
        return std::nullopt;
    if (present(*home / ".XCompose") || present(*home / ".compose-cache") || present(context.systemCache))
        return std::nullopt;
    const auto cache = absolute(variable("XDG_CACHE_HOME"));
    // With HOME=/home/x, no XDG_CACHE_HOME and appId "g" this is /home/x/.cache/g/compose.
    return (cache ? *cache : *home / ".cache") / appId / "compose";
}

ComposeCacheContext ComposeCacheContext::ofThisProcess()
{
    ComposeCacheContext context;
    context.variable = [](const char* name) -> const char* { return std::getenv(name); };
    context.privileged = geteuid() == 0 || getuid() != geteuid() || getgid() != getegid();
    return context;
}

void keepComposeTable(const std::string& appId, const ComposeCacheContext& context)
{
    const auto folder = composeCacheFolder(context, appId);
    if (!folder)
        return;
    // The folders above are made as any other; the table's own is for its owner alone, since
    // libX11 keeps no table in one that others may write in.
    std::error_code failed;
    std::filesystem::create_directories(folder->parent_path(), failed);
    // EEXIST is the usual case from the second run on, and the folder is then used again.
    if (failed || (mkdir(folder->c_str(), 0700) != 0 && errno != EEXIST))
        return;
    setenv("XCOMPOSECACHE", folder->c_str(), 0);
}

}  // namespace sdlfront
