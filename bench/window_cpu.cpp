// What the window costs while a person plays: CPU time of the whole process (every thread) over
// 10 s held on a location, and over 10 s of the ending. The game runs in a real window on the X
// display it is given (run it under xvfb-run), played with xdotool the way the window tests do:
// each tap lands where the same screen, played headless beside it, shows the control.
//
//   xvfb-run -a -s "-screen 0 1280x1280x24" window_cpu
#include "playthrough.h"
#include "support/child_process.h"

#include "components/desktop_layout.h"
#include "game/play_session.h"
#include "render/canvas_fit.h"
#include "services/vantu_sdk.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

using namespace xvfb_test;

namespace {

constexpr int kWidth = 360, kHeight = 640;
constexpr auto kMeasured = 10s;
constexpr double kLocationGoal = 0.01, kEndingGoal = 0.10;  // of one core

// Runs xdotool on the display this program was given; answers what it printed.
std::string xdotool(const std::string& arguments)
{
    return xvfb_test::commandOutput("timeout 20 xdotool " + arguments + " 2>&1");
}

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

// The window game and its headless twin, taking the same steps: the twin says where each control
// lies, the window is tapped there, and each step waits until the window enters the frame that
// the twin entered.
class Player {
public:
    Player()
        : window_(
              {ESCAPE_BINARY, "--size", std::to_string(kWidth) + "x" + std::to_string(kHeight), "--trace", "--mute"},
              environment({}), "/dev/null"),
          twin_(twinOptions())
    {
        if (!window_.waitForLine("enter 2", 20s))
            fail("the window did not show the title screen (no display? run under xvfb-run)");
        id_ = xdotool("search --sync --name '^Escape$'");
        id_ = id_.substr(0, id_.find('\n'));
        if (id_.empty())
            fail("cannot find the window");
        window_.drain(500ms);  // mapped and ready for the pointer
    }

    // One line of a script: a click, ticks (which the window plays in real time) or typing.
    void step(const std::string& line)
    {
        std::istringstream words(line);
        std::string command, name;
        words >> command >> name;
        if (command == "click") {
            const auto control = shown(name);
            const artwork::Rect where = twin_.stage().shownRect(*control);
            twin_.tap(control, twin_.stage().now());
            at(where);
            // A tap that the window took makes it enter a frame; one lost while the window was
            // still settling makes nothing happen, and is given again.
            if (!window_.waitForLine("enter " + std::to_string(twin_.scene().frameNumber()), 3s, seen_) &&
                !enteredSince(seen_))
                at(where);
        } else if (command == "tick") {
            twin_.stage().runTicks(name.empty() ? 1 : std::stoi(name));
        } else if (command == "type") {
            std::string text;
            words >> text;
            text = text.substr(1, text.size() - 2);  // a plain JSON string
            const auto field = std::static_pointer_cast<engine::TextField>(shown(name));
            at(twin_.stage().shownRect(*field));
            xdotool("type --window " + id_ + " " + text);
            twin_.setText(*field, text, twin_.stage().now());
            return;
        } else {
            return;
        }
        awaitFrame(twin_.scene().frameNumber());
    }

    // The share of one core the window used over `time`.
    double cpuOver(std::chrono::seconds time)
    {
        const double before = window_.cpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        window_.drain(time);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return (window_.cpuSeconds() - before) / wall;
    }
    void settle() { window_.drain(1s); }

private:
    static game::GameOptions twinOptions()
    {
        game::GameOptions options;
        options.artworkPath = ESCAPE_ARTWORK_PATH;
        return options;
    }
    std::shared_ptr<engine::DisplayObject> shown(const std::string& name)
    {
        auto control = twin_.stage().findShown(name);
        if (!control)
            fail(name + " is not shown");
        return control;
    }
    // Taps the middle of the part of the rect that the banner (at the bottom middle, where the
    // game asks for it) leaves free.
    void at(artwork::Rect r)
    {
        const artwork::Rect banner = components::desktop_layout::bannerRect(services::VantuSDK::AD_POS_MIDDLE_BOTTOM);
        if (banner.y > r.y && banner.y < r.y + r.h)
            r.h = banner.y - r.y;
        const auto fit = render::CanvasFit::of({720, 1280}, kWidth, kHeight);
        const long x = std::lround(fit.outputX(r.x + r.w / 2)), y = std::lround(fit.outputY(r.y + r.h / 2));
        xdotool("mousemove --window " + id_ + " " + std::to_string(x) + " " + std::to_string(y) + " click 1");
    }
    bool enteredSince(std::size_t line)
    {
        const auto& lines = window_.lines();
        return std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(line), lines.end(),
                           [](const std::string& l) { return l.rfind("enter ", 0) == 0; });
    }
    // Waits until the window enters the frame, and closes the full-screen advert that the frame
    // may have asked for.
    void awaitFrame(int frame)
    {
        const auto found = window_.waitForLine("enter " + std::to_string(frame), 20s, seen_);
        if (!found)
            fail("the window did not enter frame " + std::to_string(frame));
        seen_ = *found + 1;
        window_.drain(300ms);
        const auto advert = window_.waitForLine("native showAd 2 102", 0ms, seen_);
        if (advert) {
            at(components::desktop_layout::advert().targets.front());
            seen_ = *advert + 1;
        }
    }

    Child window_;
    game::PlaySession twin_;
    std::string id_;
    std::size_t seen_ = 0;
};

void report(const char* what, double share, double goal)
{
    std::printf("%-44s %7.2f%% of a core   goal <= %.0f%% %s\n", what, share * 100, goal * 100,
                share <= goal ? "met" : "missed");
}

}  // namespace

int main()
{
    try {
        Player player;
        // From the title to the first location (98), held; then on through the map, the door and
        // the encounter to the ending, which plays for 31 s.
        std::istringstream steps(bench::kPlaythrough);
        double onLocation = -1, ending = -1;
        for (std::string line; std::getline(steps, line) && ending < 0;) {
            player.step(line);
            if (onLocation < 0 && line == "click q1_btn") {
                player.settle();
                onLocation = player.cpuOver(kMeasured);
            } else if (line == "click q664_btn") {
                player.settle();
                ending = player.cpuOver(kMeasured);
            }
        }
        std::printf("CPU of the window process (all its threads), %d x %d, muted\n", kWidth, kHeight);
        report("held on a location (frame 98), 10 s", onLocation, kLocationGoal);
        report("the ending (from frame 412 on), 10 s", ending, kEndingGoal);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "window_cpu: %s\n", e.what());
        return 1;
    }
}
