// A headless Wayland compositor for the window's tests: sway on wlroots' headless backend, with
// no X server at all, in a runtime folder of its own, and a keyboard and a pointer made for it by
// the tests' own input helper (wayland_input.cpp). sway will not run as root: under root it runs
// as the system's unprivileged user nobody, and the tests, still root, reach its socket. sway and
// grim (which reads what the output shows) are installed by scripts/install-deps.sh.
#pragma once

#include "support/child_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <pwd.h>

namespace wayland_test {

using xvfb_test::Child;
using xvfb_test::commandOutput;

// Why the compositor cannot be had here, or empty when it can.
inline std::string whyNoCompositor()
{
    std::string missing;
    for (const char* tool : {"sway", "swaymsg", "grim", "setpriv"}) {
        if (commandOutput(std::string("command -v ") + tool).empty())
            missing += std::string(missing.empty() ? "" : ", ") + tool;
    }
    if (!missing.empty())
        return "not installed: " + missing + " (scripts/install-deps.sh installs them)";
    if (geteuid() == 0 && !getpwnam("nobody"))
        return "sway will not run as root, and there is no user nobody to run it as";
    return "";
}

#define SKIP_WITHOUT_COMPOSITOR()                                                                                      \
    if (const std::string why = wayland_test::whyNoCompositor(); !why.empty())                                         \
    GTEST_SKIP() << why

class HeadlessSway {
public:
    // An output of this size in logical pixels.
    HeadlessSway(int width, int height)
    {
        std::string folder = (std::filesystem::temp_directory_path() / "escape-wayland-XXXXXX").string();
        if (!mkdtemp(folder.data()))
            throw std::runtime_error("cannot make the compositor's runtime folder");
        folder_ = folder;
        std::ofstream(folder_ / "config") << "xwayland disable\n"
                                          << "default_border none\n"
                                          << "output HEADLESS-1 resolution " << width << "x" << height << "\n"
                                          << "exec echo \"ready $WAYLAND_DISPLAY $SWAYSOCK\"\n";
        std::vector<std::string> argv{"sway", "-c", (folder_ / "config").string()};
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            if (chown(folder_.c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
                throw std::runtime_error("cannot hand the runtime folder to nobody");
            argv.insert(argv.begin(), {"setpriv", "--reuid=" + std::to_string(nobody->pw_uid),
                                       "--regid=" + std::to_string(nobody->pw_gid), "--clear-groups", "--"});
        }
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
        const std::vector<std::string> env{"PATH=/usr/local/bin:/usr/bin:/bin",
                                           "HOME=" + folder_.string(),
                                           "XDG_RUNTIME_DIR=" + folder_.string(),
                                           "WLR_BACKENDS=headless",
                                           "WLR_RENDERER=pixman",
                                           "WLR_LIBINPUT_NO_DEVICES=1"};
        server_ = std::make_unique<Child>(argv, env, (folder_ / "sway.log").string());
        const auto ready = server_->waitForLineStarting("ready ", std::chrono::seconds(20));
        if (!ready)
            throw std::runtime_error("sway did not start: " +
                                     commandOutput("tail -5 " + (folder_ / "sway.log").string()));
        std::istringstream words(server_->lines()[*ready]);
        std::string word;
        words >> word >> display_ >> socket_;
    }
    ~HeadlessSway()
    {
        server_->terminate();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    HeadlessSway(const HeadlessSway&) = delete;
    HeadlessSway& operator=(const HeadlessSway&) = delete;

    // The environment of a client of this compositor: no X server, and no choice of SDL's made
    // for it.
    std::vector<std::string> environment(std::map<std::string, std::optional<std::string>> changes = {}) const
    {
        changes["WAYLAND_DISPLAY"] = display_;
        changes["XDG_RUNTIME_DIR"] = folder_.string();
        changes["SWAYSOCK"] = socket_;
        for (const char* unset : {"DISPLAY", "SDL_VIDEODRIVER", "SDL_RENDER_DRIVER"})
            changes.emplace(unset, std::nullopt);
        return xvfb_test::environment(changes);
    }
    // Runs a command of ours (swaymsg, grim) as a client; answers what it printed.
    std::string run(const std::string& command) const
    {
        return commandOutput("WAYLAND_DISPLAY=" + display_ + " XDG_RUNTIME_DIR=" + folder_.string() +
                             " SWAYSOCK=" + socket_ + " timeout 20 " + command + " 2>&1");
    }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::string display_, socket_;
    std::unique_ptr<Child> server_;
};

// The tests' keyboard and pointer on the compositor's seat (wayland_input.cpp).
class WaylandInput {
public:
    explicit WaylandInput(const HeadlessSway& sway)
    {
        int in[2];
        if (pipe2(in, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe failed");
        helper_ = std::make_unique<Child>(std::vector<std::string>{WAYLAND_INPUT_BINARY}, sway.environment(),
                                          (sway.folder() / "input.log").string(), -1, in[0]);
        close(in[0]);
        commands_ = in[1];
        if (!helper_->waitForLine("ready", std::chrono::seconds(10)))
            throw std::runtime_error("the input helper did not start: " +
                                     commandOutput("cat " + (sway.folder() / "input.log").string()));
    }
    ~WaylandInput() { close(commands_); }
    WaylandInput(const WaylandInput&) = delete;
    WaylandInput& operator=(const WaylandInput&) = delete;

    // Evdev key codes (linux/input-event-codes.h), pressed and released one after another.
    bool keys(std::initializer_list<int> codes)
    {
        for (const int code : codes) {
            if (!command("key " + std::to_string(code)))
                return false;
        }
        return true;
    }
    // A click of the left button at x,y of a layout width x height (logical pixels).
    bool click(int x, int y, int width, int height)
    {
        return command("click " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) + " " +
                       std::to_string(height));
    }

private:
    // Sends the line and waits until the compositor has had it.
    bool command(const std::string& line)
    {
        const std::string text = line + "\n";
        if (write(commands_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            return false;
        const auto done = helper_->waitForLine("done", std::chrono::seconds(10), answered_);
        answered_ = done ? *done + 1 : answered_;
        return done.has_value();
    }

    std::unique_ptr<Child> helper_;
    int commands_ = -1;
    std::size_t answered_ = 0;
};

}  // namespace wayland_test
