// A virtual X server (Xvfb) on a display number of its own choosing, and xdotool to move its
// pointer and press its keys. Xvfb and xdotool are installed by scripts/install-deps.sh.
#pragma once

#include "support/child_process.h"

#include <gtest/gtest.h>

#include <memory>

namespace xvfb_test {

// "not installed: ..." naming which of the tools the window tests drive a virtual display with
// (Xvfb, xdotool, which moves its pointer and presses its keys, and xwd, which reads what the
// window shows) are not on PATH; empty when all are.
inline std::string missingTools()
{
    std::string missing;
    for (const char* tool : {"Xvfb", "xdotool", "xwd"}) {
        if (commandOutput(std::string("command -v ") + tool).empty())
            missing += std::string(missing.empty() ? "" : ", ") + tool;
    }
    return missing.empty() ? "" : "not installed: " + missing + " (scripts/install-deps.sh installs them)";
}

// What the window wrote on standard error after the line in which, with --trace, it tells which
// renderer it took.
inline std::string afterRendererLine(const std::string& errors)
{
    return errors.rfind("window: drawing on ", 0) == 0 ? errors.substr(errors.find('\n') + 1) : errors;
}

// Skips the test, saying which tool is missing, where the virtual display cannot be had.
#define SKIP_WITHOUT_VIRTUAL_DISPLAY()                                                                                 \
    if (const std::string missing_tools = xvfb_test::missingTools(); !missing_tools.empty())                           \
    GTEST_SKIP() << missing_tools

class VirtualDisplay {
public:
    VirtualDisplay()
    {
        // The write end stays open across exec: it may itself be fd 3, which a dup2 would leave
        // marked close-on-exec.
        int number[2];
        if (pipe(number) != 0)
            throw std::runtime_error("pipe failed");
        fcntl(number[0], F_SETFD, FD_CLOEXEC);
        // Xvfb writes the display number it took to fd 3 once it is ready for clients.
        static int started = 0;
        const std::string log =
            testing::TempDir() + "xvfb_" + std::to_string(getpid()) + "_" + std::to_string(++started) + ".log";
        server_ = std::make_unique<Child>(
            std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1280x24", "-nolisten", "tcp"},
            xvfb_test::environment({}), log, number[1]);
        close(number[1]);
        // The number and its line end come in two writes: read up to the line end, or the
        // server fails on the second one and ends.
        std::string text;
        pollfd p{number[0], POLLIN, 0};
        char c = 0;
        while (text.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0 && read(number[0], &c, 1) == 1)
            text += c;
        if (text.find('\n') != std::string::npos)
            name_ = ":" + std::to_string(std::atoi(text.c_str()));
        close(number[0]);
        if (name_.empty())
            throw std::runtime_error("Xvfb did not start (is it installed? scripts/install-deps.sh installs it)");
    }
    ~VirtualDisplay() { stop(); }

    // Ends the server: its clients lose their connection.
    void stop()
    {
        if (server_)
            server_->terminate();
        server_.reset();
    }

    const std::string& name() const { return name_; }
    std::vector<std::string> environment(std::map<std::string, std::optional<std::string>> changes = {}) const
    {
        changes["DISPLAY"] = name_;
        changes.emplace("WAYLAND_DISPLAY", std::nullopt);
        return xvfb_test::environment(changes);
    }

    // Runs xdotool with these arguments on this display; answers what it printed.
    std::string xdotool(const std::string& arguments) const
    {
        return commandOutput("DISPLAY=" + name_ + " timeout 20 xdotool " + arguments + " 2>&1");
    }

private:
    std::string name_;
    std::unique_ptr<Child> server_;
};

}  // namespace xvfb_test
