// A program run beside the test: its standard output read line by line as it comes, its CPU
// time from /proc, and an end by SIGTERM. For driving the window under a virtual X server.
#pragma once

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace xvfb_test {

using namespace std::chrono_literals;

// Runs a shell command to its end; answers what it printed (standard error included when the
// command sends it there).
inline std::string commandOutput(const std::string& command)
{
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
    std::string out;
    std::array<char, 256> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe.get()))
        out += buffer.data();
    return out;
}

// The environment of this process with some variables set (a value) or removed (none).
inline std::vector<std::string> environment(const std::map<std::string, std::optional<std::string>>& changes)
{
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (!changes.count(entry.substr(0, entry.find('='))))
            out.push_back(entry);
    }
    for (const auto& [name, value] : changes) {
        if (value)
            out.push_back(name + "=" + *value);
    }
    return out;
}

class Child {
public:
    // Standard output comes to this process through a pipe; standard error goes to `errorFile`.
    // `extraFd`, when given, is the write end of a pipe handed to the program as fd 3;
    // `inputFd`, when given, its standard input (otherwise /dev/null).
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& errorFile,
          int extraFd = -1, int inputFd = -1)
    {
        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0)  // no other program started meanwhile holds it open
            throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (inputFd >= 0)
            posix_spawn_file_actions_adddup2(&actions, inputFd, 0);
        else
            posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (extraFd >= 0)
            posix_spawn_file_actions_adddup2(&actions, extraFd, 3);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<char*> args, envp;
        for (const auto& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        for (const auto& e : env)
            envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        const int failed = posix_spawnp(&pid_, argv[0].c_str(), &actions, nullptr, args.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (failed) {
            close(out[0]);
            throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(failed));
        }
        out_ = out[0];
    }
    ~Child()
    {
        if (!exitCode_) {
            kill(pid_, SIGKILL);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
        if (out_ >= 0)
            close(out_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    // Stops reading its standard output, as a reader that goes away (`| head`): its next write
    // finds no reader.
    void closeOutput() { close(std::exchange(out_, -1)); }

    // Reads what has come, and waits up to `timeout` for the line `want` at or after line
    // number `from`; answers its index.
    std::optional<std::size_t> waitForLine(const std::string& want, std::chrono::milliseconds timeout,
                                           std::size_t from = 0)
    {
        return waitForLineWhere([&](const std::string& line) { return line == want; }, timeout, from);
    }
    // The same for the first line that begins with `start`.
    std::optional<std::size_t> waitForLineStarting(const std::string& start, std::chrono::milliseconds timeout,
                                                   std::size_t from = 0)
    {
        return waitForLineWhere([&](const std::string& line) { return line.rfind(start, 0) == 0; }, timeout, from);
    }
    template <typename Wanted>
    std::optional<std::size_t> waitForLineWhere(const Wanted& wanted, std::chrono::milliseconds timeout,
                                                std::size_t from = 0)
    {
        const auto until = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            for (std::size_t i = from; i < lines_.size(); ++i) {
                if (wanted(lines_[i]))
                    return i;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !readSome(left))
                return std::nullopt;
        }
    }
    // Takes in whatever has come within `time`.
    void drain(std::chrono::milliseconds time)
    {
        const auto until = std::chrono::steady_clock::now() + time;
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !readSome(left))
                return;
        }
    }
    const std::vector<std::string>& lines() const { return lines_; }

    // User and system CPU time so far, in seconds.
    double cpuSeconds() const
    {
        std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
        std::string text((std::istreambuf_iterator<char>(in)), {});
        std::istringstream fields(text.substr(text.rfind(')') + 2));  // the name may hold spaces
        std::string field;
        long ticks = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i == 14 || i == 15)
                ticks += std::stol(field);
        }
        return double(ticks) / double(sysconf(_SC_CLK_TCK));
    }

    // Waits up to `timeout` for the program to end by itself; its exit code, or -1 if killed
    // by a signal, or none if still running.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout)
    {
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (!exitCode_) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                break;
            }
            if (std::chrono::steady_clock::now() > until)
                return std::nullopt;
            drain(20ms);
        }
        while (readSome(5000ms)) {  // what it wrote last, up to the end of its output
        }
        return exitCode_;
    }
    std::optional<int> terminate(std::chrono::milliseconds timeout = 5000ms)
    {
        kill(pid_, SIGTERM);
        return waitForExit(timeout);
    }

private:
    bool readSome(std::chrono::milliseconds timeout)
    {
        if (out_ < 0)
            return false;
        pollfd p{out_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(timeout.count())) <= 0)
            return false;
        char buffer[4096];
        const ssize_t n = read(out_, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        partial_.append(buffer, static_cast<std::size_t>(n));
        for (auto end = partial_.find('\n'); end != std::string::npos; end = partial_.find('\n')) {
            lines_.push_back(partial_.substr(0, end));
            partial_.erase(0, end + 1);
        }
        return true;
    }

    pid_t pid_ = 0;
    int out_ = -1;
    std::string partial_;
    std::vector<std::string> lines_;
    std::optional<int> exitCode_;
};

}  // namespace xvfb_test
