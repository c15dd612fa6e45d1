// Runs a shell command as a hostile-input test needs it run: its standard input and output on
// the files named, its standard error kept, killed (with everything it started) should it run
// past a time limit, and its wall time and peak memory measured. The limits a test sets are
// generous, so that a loaded machine cannot break them; what they catch is a hang or a run away.
#pragma once

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

struct BoundedRun {
    int exitCode = -1;    // -1 when a signal ended it
    bool killed = false;  // it outran the time limit
    std::string errors;   // standard error
    double seconds = 0;
    long peakMiB = 0;  // the largest resident size of the command or anything it waited for
    pid_t pid = 0;
};

// `command` runs under /bin/sh with `exec` in front, so that a lone program is the child whose
// memory is measured.
inline BoundedRun runBounded(const std::string& command, const std::string& inPath, const std::string& outPath,
                             const std::string& errPath, std::chrono::seconds limit)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);  // a group of its own, so that a kill reaches a pipeline whole
        const int in = open(inPath.c_str(), O_RDONLY | O_NONBLOCK);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0)
            _exit(127);
        fcntl(in, F_SETFL, fcntl(in, F_GETFL) & ~O_NONBLOCK);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    BoundedRun run;
    run.pid = child;
    int status = 0;
    rusage usage{};
    for (;;) {
        const pid_t ended = wait4(child, &status, WNOHANG, &usage);
        if (ended == child)
            break;
        if (std::chrono::steady_clock::now() - start > limit && !run.killed) {
            kill(-child, SIGKILL);
            kill(child, SIGKILL);
            run.killed = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (run.killed)
        kill(-child, SIGKILL);  // what the command left behind
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakMiB = usage.ru_maxrss / 1024;
    std::ifstream errors(errPath, std::ios::binary);
    run.errors.assign(std::istreambuf_iterator<char>(errors), {});
    return run;
}

}  // namespace testing_support
