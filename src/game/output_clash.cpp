/*
 * Finds an output that would overwrite an input or another output, before anything is written.
 * outputClash has identify reduce each file to an Identity, then compares each output with all
 * inputs and with the outputs before it. A file without an identity takes no part in the
 * comparison.
 */
#include "game/output_clash.h"

#include <filesystem>
#include <vector>

#include <sys/stat.h>

namespace game {

namespace {

// What a file is: its device and inode, or for a file not made yet its folder's and its name.
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    std::string name;  // set only for a file not made yet
    // The name is empty for an existing file, which keeps it apart from one still to be made.
    bool operator==(const Identity&) const = default;
};

std::optional<Identity> identify(const RunFile& file)
{
    struct stat status {};
    // A closed descriptor, a pipe or a terminal gives no identity.
    if (file.path.empty())
        return fstat(file.fd, &status) == 0 && S_ISREG(status.st_mode)
                   ? std::optional<Identity>({status.st_dev, status.st_ino, {}})
                   : std::nullopt;
    // stat follows links, so a link and its target give the same device and inode.
    if (stat(file.path.c_str(), &status) == 0)
        return S_ISREG(status.st_mode) ? std::optional<Identity>({status.st_dev, status.st_ino, {}}) : std::nullopt;
    const std::filesystem::path path(file.path);
    // A bare "out.txt" has no parent path, and stat on an empty path would fail, so the current
    // folder is used.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    if (!path.has_filename() || stat(folder.c_str(), &status) != 0)
        return std::nullopt;  // opening it will fail and say why
    return Identity{status.st_dev, status.st_ino, path.filename().string()};
}

}  // namespace

std::optional<std::string> outputClash(std::span<const RunFile> inputs, std::span<const RunFile> outputs)
{
    std::vector<std::optional<Identity>> inputIds;
    for (const RunFile& input : inputs)
        inputIds.push_back(identify(input));
    std::vector<std::pair<const RunFile*, Identity>> earlier;
    for (const RunFile& output : outputs) {
        const auto id = identify(output);
        if (!id)
            continue;
        const auto refused = [&](const std::string& why) { return "cannot write " + output.named + ": " + why; };
        for (const auto& inputId : inputIds) {
            // id is known to be set here, so an input without an identity cannot match it.
            if (inputId == id)
                return refused("it is the game's input");
        }
        for (const auto& [other, otherId] : earlier) {
            if (otherId == *id)
                return refused(other->role + " goes there too");
        }
        earlier.emplace_back(&output, *id);
    }
    return std::nullopt;
}

}  // namespace game
