// Whole processes side by side, in one run: the game's start-up against a program that only
// reads and parses its artwork, sessions of growing length, and, on a display, the window's
// start-up to its first frame against a bare SDL2 + SDL2_ttf program that shows one. Each case
// runs --runs times (default 11), the cases taking turns so that a noisy moment touches them all
// alike; every figure printed is a median over those runs, or a ratio of two such medians.
//
//   process_bench [--runs N]                      (no window cases without DISPLAY)
//   ESCAPE_BENCH_ARTWORK=FILE process_bench       (on another artwork than the shipped one)
//   xvfb-run -a -s "-screen 0 1280x1280x24" process_bench
#include "bench_artwork.h"
#include "playthrough.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Case {
    std::string name;
    std::vector<std::string> argv;
    bool window = false;  // opens a window on the display
};

// The display server goes on for some 20 ms after a window's program has gone (Xvfb freeing what
// it held), and a window that starts meanwhile starts as much later. Each window case waits this
// long first, so that every one of them starts on a display at rest, whatever ran before it.
constexpr std::chrono::milliseconds kDisplayAtRest{100};

struct Figures {
    double wallMs;
    double peakMb;
};

struct Ratio {
    std::string what;
    std::string of;  // case names: of / to
    std::string to;
    bool memory;  // the ratio of peak memory, else of wall time
    double goal;  // at most this; 0 for none
};

// Runs the command with no input and its output (and complaints, such as of a missing sound
// device) thrown away; its wall time from fork to reaped, and its peak resident memory as the
// kernel counted it. A run that fails stops the benchmark.
Figures runOnce(const Case& c)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        std::vector<char*> argv;
        for (const auto& arg : c.argv)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "process_bench: %s failed (status %d): %s\n", c.name.c_str(), status, c.argv[0].c_str());
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string writeSession(const std::filesystem::path& dir, int playthroughs)
{
    const auto path = dir / ("session_" + std::to_string(playthroughs) + ".script");
    std::ofstream out(path);
    for (int i = 0; i < playthroughs; ++i)
        out << bench::kPlaythrough;
    return path.string();
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = 11;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fputs("usage: process_bench [--runs N]\n", stderr);
            return 2;
        }
    }

    const auto dir = std::filesystem::temp_directory_path() / ("process_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string& artwork = bench::artworkPath();
    // The game on the benchmarks' artwork, with these options.
    auto game = [&artwork](std::vector<std::string> options) {
        options.insert(options.begin(), {ESCAPE_BINARY, "--artwork", artwork});
        return options;
    };
    std::vector<Case> cases = {
        {"parse only", {PARSE_ONLY_BINARY, artwork}},
        {"parse only, SDL libraries", {PARSE_ONLY_LINKED_BINARY, artwork}},
        {"game, empty script", game({"--script", "/dev/null"})},
    };
    // A screenshot of the title, the whole process: start-up, one tick, drawing and the PNG.
    const auto titleScript = dir / "title.script";
    std::ofstream(titleScript) << "tick\n";
    cases.push_back({"game, title screenshot",
                     game({"--script", titleScript.string(), "--screenshot", (dir / "title.png").string()})});
    const int kSessions[] = {1, 10, 100, 1000};
    for (const int n : kSessions) {
        cases.push_back({"game, " + std::to_string(n) + " playthrough" + (n > 1 ? "s" : ""),
                         game({"--script", writeSession(dir, n)})});
    }
    std::vector<Ratio> ratios = {
        {"start-up time", "game, empty script", "parse only", false, 1.5},
        {"start-up peak memory", "game, empty script", "parse only", true, 0},
        // What loading the window's libraries at start would cost: the script driver loads none.
        {"start-up time, SDL libraries loaded", "parse only, SDL libraries", "parse only", false, 0},
        {"time, 1000 playthroughs to 100", "game, 1000 playthroughs", "game, 100 playthroughs", false, 0},
        {"time, 100 playthroughs to 10", "game, 100 playthroughs", "game, 10 playthroughs", false, 0},
        {"peak memory, 1000 playthroughs to 1", "game, 1000 playthroughs", "game, 1 playthrough", true, 0},
    };
    const bool display = std::getenv("DISPLAY") != nullptr;
    if (display) {
        const std::string size = "360x640";
        cases.push_back({"bare window, first frame", {BARE_WINDOW_BINARY, ESCAPE_FONT_PATH, "360", "640"}, true});
        cases.push_back({"game window, first frame", game({"--size", size, "--exit-after-first-frame"}), true});
        cases.push_back({"game window, muted", game({"--size", size, "--mute", "--exit-after-first-frame"}), true});
        // The first frame within 1.2x of the bare window's time, and within twice its memory.
        for (const bool memory : {false, true}) {
            const std::string what = memory ? "peak memory" : "time";
            const double goal = memory ? 2.0 : 1.2;
            ratios.push_back(
                {"window start-up " + what, "game window, first frame", "bare window, first frame", memory, goal});
            ratios.push_back({"window start-up " + what + ", muted", "game window, muted", "bare window, first frame",
                              memory, goal});
        }
    }

    std::vector<std::vector<double>> wall(cases.size()), peak(cases.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            if (cases[i].window)
                std::this_thread::sleep_for(kDisplayAtRest);
            const Figures f = runOnce(cases[i]);
            wall[i].push_back(f.wallMs);
            peak[i].push_back(f.peakMb);
        }
    }
    std::filesystem::remove_all(dir);
    if (!display)
        std::printf("no DISPLAY: the window cases are left out (run under xvfb-run for them)\n\n");

    std::printf("%d runs of each case, medians\n\n%-28s %12s %12s\n", runs, "case", "wall ms", "peak MB");
    std::vector<Figures> medians;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        medians.push_back({median(wall[i]), median(peak[i])});
        std::printf("%-28s %12.2f %12.2f\n", cases[i].name.c_str(), medians[i].wallMs, medians[i].peakMb);
    }
    auto figuresOf = [&](const std::string& name) {
        const auto at = std::find_if(cases.begin(), cases.end(), [&](const Case& c) { return c.name == name; });
        return medians[static_cast<std::size_t>(at - cases.begin())];
    };
    std::printf("\n%-40s %10s %10s\n", "ratio", "measured", "goal");
    for (const Ratio& r : ratios) {
        const Figures of = figuresOf(r.of), to = figuresOf(r.to);
        const double value = r.memory ? of.peakMb / to.peakMb : of.wallMs / to.wallMs;
        std::printf("%-40s %9.2fx", r.what.c_str(), value);
        if (r.goal > 0)
            std::printf("   <= %.2fx %s", r.goal, value <= r.goal ? "met" : "missed");
        std::printf("\n");
    }
}
