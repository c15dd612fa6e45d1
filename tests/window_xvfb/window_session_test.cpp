// The window on a virtual X server, played with xdotool at the places that `locate` gives: a
// click, Back and the quit dialog, the sound switch, and the session's record replayed by the
// script driver to the same trace. What a held screen costs in CPU is measured by
// bench/window_cpu.
#include "support/child_process.h"
#include "support/virtual_display.h"

#include "components/desktop_component.h"
#include "components/desktop_layout.h"
#include "frontends/overlay/notebook_button.h"
#include "frontends/overlay/sound_switch.h"
#include "render/canvas_fit.h"
#include "support/run_binary.h"
#include "support/run_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

using namespace xvfb_test;

namespace {

constexpr int kWindowWidth = 360, kWindowHeight = 640;
constexpr render::CanvasSize kCanvas{720, 1280};
constexpr int kBannerPlace = 8;  // the game asks for its banner in the middle of the bottom row

struct Point {
    int x, y;
};

// The window point over the middle of the part of a canvas rect that the banner leaves free.
Point windowPoint(artwork::Rect r)
{
    const artwork::Rect banner = components::desktop_layout::bannerRect(kBannerPlace);
    if (banner.y > r.y && banner.y < r.y + r.h)
        r.h = banner.y - r.y;
    const auto fit = render::CanvasFit::of(kCanvas, kWindowWidth, kWindowHeight);
    return {static_cast<int>(std::lround(fit.outputX(r.x + r.w / 2))),
            static_cast<int>(std::lround(fit.outputY(r.y + r.h / 2)))};
}

// Where the script driver says the control lies on the screen that `steps` lead to.
artwork::Rect locate(const std::string& steps, const std::string& control)
{
    const auto run = script_test::runBinary("--script -", steps + "locate " + control + "\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    std::istringstream last(run.out.substr(run.out.rfind("locate ")));
    std::string word, name;
    artwork::Rect r;
    last >> word >> name >> r.x >> r.y >> r.w >> r.h;
    return r;
}

// Where the quit dialog's button of that label is drawn.
artwork::Rect quitDialogButton(const std::string& label)
{
    components::DesktopComponent component([](const std::string&) {});
    component.call("onQuit", {});
    for (const auto& item : component.overlays(engine::Micros{0})) {
        if (item.look.label == label)
            return item.rect;
    }
    ADD_FAILURE() << "the quit dialog has no " << label;
    return {};
}

class WindowSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_VIRTUAL_DISPLAY();
        display.emplace();
    }
    void start(const std::vector<std::string>& options)
    {
        std::vector<std::string> argv{ESCAPE_BINARY, "--size",
                                      std::to_string(kWindowWidth) + "x" + std::to_string(kWindowHeight)};
        argv.insert(argv.end(), options.begin(), options.end());
        game = std::make_unique<Child>(argv, display->environment(), errors);
        ASSERT_TRUE(game->waitForLine("enter 2", 20s)) << "the title screen did not come; errors:\n"
                                                       << script_test::readWholeFile(errors);
        window = display->xdotool("search --sync --name '^Escape$'");
        window = window.substr(0, window.find('\n'));
        ASSERT_FALSE(window.empty());
    }
    void click(Point p)
    {
        display->xdotool("mousemove --window " + window + " " + std::to_string(p.x) + " " + std::to_string(p.y) +
                         " click 1");
    }
    void key(const std::string& name) { display->xdotool("key --window " + window + " " + name); }

    // How many pixels of the window, within a canvas rect, pass the test: read from a dump of
    // the window by xwd (32-bit pixels, blue first, as Xvfb's 24-bit screen gives them).
    template <typename Test>
    int pixelsWithin(const artwork::Rect& canvasRect, Test&& test)
    {
        const std::string dump = testing::TempDir() + "window_dump_" + std::to_string(getpid()) + ".xwd";
        commandOutput("DISPLAY=" + display->name() + " timeout 20 xwd -silent -id " + window + " -out " + dump);
        std::ifstream in(dump, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        auto field = [&](std::size_t i) {
            std::uint32_t v = 0;
            for (std::size_t b = 0; b < 4 && 4 * i + b < bytes.size(); ++b)
                v = v << 8 | static_cast<unsigned char>(bytes[4 * i + b]);
            return v;
        };
        const std::size_t headerBytes = field(0), width = field(4), height = field(5), perLine = field(12),
                          colours = field(19);
        const std::size_t pixels = headerBytes + 12 * colours;
        if (field(11) != 32 || field(7) != 0 || bytes.size() < pixels + perLine * height) {
            ADD_FAILURE() << "xwd gave no 32-bit dump of the window";
            return 0;
        }
        const auto fit = render::CanvasFit::of(kCanvas, kWindowWidth, kWindowHeight);
        int count = 0;
        for (auto y = static_cast<std::size_t>(fit.outputY(canvasRect.y));
             y < std::min<std::size_t>(height, static_cast<std::size_t>(fit.outputY(canvasRect.y + canvasRect.h)));
             ++y) {
            for (auto x = static_cast<std::size_t>(fit.outputX(canvasRect.x));
                 x < std::min<std::size_t>(width, static_cast<std::size_t>(fit.outputX(canvasRect.x + canvasRect.w)));
                 ++x) {
                const char* p = bytes.data() + pixels + y * perLine + 4 * x;
                count += test(static_cast<unsigned char>(p[2]), static_cast<unsigned char>(p[1]),
                              static_cast<unsigned char>(p[0]))
                             ? 1
                             : 0;
            }
        }
        return count;
    }
    // Whether the sound switch shows the sound off (struck through in red), once the window
    // shows it either way within a few seconds.
    std::optional<bool> soundSwitchShowsOff(bool expected)
    {
        const auto red = [](int r, int g, int b) { return r > 180 && g < 120 && b < 110; };
        for (auto until = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < until;) {
            if ((pixelsWithin(overlay::kSoundSwitchRect, red) > 20) == expected)
                return expected;
            std::this_thread::sleep_for(100ms);
        }
        return !expected;
    }

    // Whether the focus ring shows around the sign of a control drawn over the game, once the
    // window shows it within a few seconds: its bright band lies up to 12 canvas pixels outside.
    bool ringShowsAround(const artwork::Rect& sign)
    {
        const auto ring = [](int r, int g, int b) { return r > 230 && g > 180 && g < 235 && b < 110; };
        const artwork::Rect around{sign.x - 12, sign.y - 12, sign.w + 24, sign.h + 24};
        for (auto until = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < until;) {
            if (pixelsWithin(around, ring) > 100)
                return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    std::optional<VirtualDisplay> display;
    std::string errors = testing::TempDir() + "window_errors_" + std::to_string(getpid()) + ".txt";
    std::unique_ptr<Child> game;
    std::string window;
};

TEST_F(WindowSession, ClickBackAndTheQuitDialogPlayAndTheRecordReplays)
{
    const std::string record = testing::TempDir() + "window_record_" + std::to_string(getpid()) + ".txt";
    ASSERT_NO_FATAL_FAILURE(start({"--trace", "--mute", "--record", record}));
    const Point start = windowPoint(locate("tick\n", "q_btn"));

    click(start);
    ASSERT_TRUE(game->waitForLine("enter 3", 5s)) << "a click on the title's button should start the intro";
    ASSERT_TRUE(game->waitForLine("enter 97", 10s)) << "the intro should play to its closing screen";

    key("Escape");
    const auto quit = game->waitForLine("native onQuit", 5s);
    ASSERT_TRUE(quit) << "Escape is Back: the quit notice should follow";
    ASSERT_GE(*quit, 2u);
    // The lines around it, once the last of them has come.
    ASSERT_TRUE(game->waitForLine("key back prevented", 5s, *quit));
    const auto& lines = game->lines();
    EXPECT_EQ((std::vector<std::string>(lines.begin() + std::ptrdiff_t(*quit) - 2,
                                        lines.begin() + std::ptrdiff_t(*quit) + 2)),
              (std::vector<std::string>{"enter 1", "native showAd 1 8", "native onQuit", "key back prevented"}));
    ASSERT_TRUE(game->waitForLine("enter 2", 5s, *quit));

    // The dialog is up: it keeps the title's button from the player until its No. The window
    // takes its input in order: by the time it traces the key after the No, it has taken the tap.
    click(start);
    click(windowPoint(quitDialogButton("No")));
    key("F1");
    const auto logged = game->waitForLine("key menu default", 5s, *quit);
    ASSERT_TRUE(logged) << "after No the game should take keys again";
    EXPECT_EQ(std::find(lines.begin() + std::ptrdiff_t(*quit), lines.begin() + std::ptrdiff_t(*logged), "enter 3"),
              lines.begin() + std::ptrdiff_t(*logged))
        << "the quit dialog should take the tap";
    click(start);
    EXPECT_TRUE(game->waitForLine("enter 3", 5s, *quit)) << "after No the game should take taps again";

    EXPECT_EQ(game->terminate(), std::optional<int>(0)) << script_test::readWholeFile(errors);
    const auto replay = script_test::runBinary("--script " + record);
    EXPECT_EQ(replay.exitCode, 0) << replay.errors;
    EXPECT_EQ(script_test::lines(replay.out), lines) << "the record:\n" << script_test::readWholeFile(record);
}

TEST_F(WindowSession, TheSoundSwitchShowsTheSoundAndItsTapsReachNeitherTheGameNorTheRecord)
{
    const std::string record = testing::TempDir() + "window_switch_" + std::to_string(getpid()) + ".txt";
    ASSERT_NO_FATAL_FAILURE(start({"--trace", "--record", record}));
    const Point soundSwitch = windowPoint(overlay::kSoundSwitchRect);
    EXPECT_EQ(soundSwitchShowsOff(false), false) << "the sound starts on";
    click(soundSwitch);
    EXPECT_EQ(soundSwitchShowsOff(true), true) << "a tap on the switch turns the sound off";
    key("m");
    EXPECT_EQ(soundSwitchShowsOff(false), false) << "M turns it on again, and the switch shows it";
    click(soundSwitch);
    EXPECT_EQ(soundSwitchShowsOff(true), true);

    click(windowPoint(locate("tick\n", "q_btn")));
    ASSERT_TRUE(game->waitForLine("enter 3", 5s)) << "the game takes taps beside the switch";
    EXPECT_EQ(game->terminate(), std::optional<int>(0)) << script_test::readWholeFile(errors);
    const std::string recorded = script_test::readWholeFile(record);
    EXPECT_EQ(recorded.find("press"), recorded.rfind("press")) << "a tap on the switch was recorded:\n" << recorded;
    const auto replay = script_test::runBinary("--script " + record);
    EXPECT_EQ(script_test::lines(replay.out), game->lines()) << "the record:\n" << recorded;
}

TEST_F(WindowSession, TheOpenNotebookTakesATapAnywhereAndClosesAndNothingUnderItIsReached)
{
    ASSERT_NO_FATAL_FAILURE(start({"--trace"}));
    const Point startButton = windowPoint(locate("tick\n", "q_btn"));
    click(windowPoint(overlay::kNotebookRect));  // open
    click(startButton);                          // on the notebook's page: closes it, starts nothing
    key("F1");                                   // the Menu key, for a line after that tap
    const auto menu = game->waitForLine("log Menu key is pressed.", 5s);
    ASSERT_TRUE(menu);
    key("n");  // open again, and shut
    key("n");
    click(startButton);
    const auto started = game->waitForLine("enter 3", 5s);
    ASSERT_TRUE(started) << "the closed notebook leaves the game its taps";
    EXPECT_GT(*started, *menu) << "the tap on the open notebook reached the game";
}

TEST_F(WindowSession, TheRingReachesTheSoundSwitchAndTheNotebookWhichEscapeClosesUnheardByTheGame)
{
    ASSERT_NO_FATAL_FAILURE(start({"--trace"}));
    // The title's Start, then round to the top: the sound switch, and right of it the notebook.
    key("Tab Tab");
    EXPECT_TRUE(ringShowsAround(overlay::kSoundSwitchSign)) << "the ring should stand on the sound switch";
    key("Return");
    EXPECT_EQ(soundSwitchShowsOff(true), true) << "Enter on the sound switch turns the sound off";
    key("Tab");
    EXPECT_TRUE(ringShowsAround(overlay::kNotebookSign)) << "the ring should stand on the notebook's button";
    key("Return");  // opens it
    key("Escape");  // closes it, and the game hears no Back
    key("F1");      // the Menu key, for a line after that
    const auto menu = game->waitForLine("log Menu key is pressed.", 5s);
    ASSERT_TRUE(menu);
    key("Escape");
    const auto asked = game->waitForLine("native onQuit", 5s);
    ASSERT_TRUE(asked) << "with the notebook shut, Escape is Back again";
    EXPECT_GT(*asked, *menu) << "Escape on the open notebook reached the game";
}

TEST_F(WindowSession, EscapeThenEnterKeepsTheGameTheQuitDialogsKeysStartOnNo)
{
    ASSERT_NO_FATAL_FAILURE(start({"--trace"}));
    key("Escape");
    const auto asked = game->waitForLine("native onQuit", 5s);
    ASSERT_TRUE(asked);
    key("Return");  // No, where the ring stood as the dialog opened: the dialog goes
    key("Escape");  // so Back reaches the game again, which asks again
    EXPECT_TRUE(game->waitForLine("native onQuit", 5s, *asked + 1)) << script_test::readWholeFile(errors);
}

TEST_F(WindowSession, YesOnTheQuitDialogEndsTheGame)
{
    ASSERT_NO_FATAL_FAILURE(start({"--trace"}));
    key("Escape");
    ASSERT_TRUE(game->waitForLine("native onQuit", 5s));
    click(windowPoint(quitDialogButton("Yes")));
    EXPECT_EQ(game->waitForExit(5s), std::optional<int>(0)) << script_test::readWholeFile(errors);
}

}  // namespace

namespace {

TEST(WindowStartUp, ExitAfterFirstFrameEndsOnceTheWindowHasShownOne)
{
    SKIP_WITHOUT_VIRTUAL_DISPLAY();
    VirtualDisplay display;
    const std::string errors = testing::TempDir() + "first_frame_errors_" + std::to_string(getpid()) + ".txt";
    Child game({ESCAPE_BINARY, "--exit-after-first-frame", "--trace"}, display.environment(), errors);
    EXPECT_EQ(game.waitForExit(20s), std::optional<int>(0)) << script_test::readWholeFile(errors);
    ASSERT_FALSE(game.lines().empty()) << "the game should have started before its first frame";
    EXPECT_EQ(game.lines().front(), "enter 1");
}

}  // namespace
