// The window on a virtual X server played with keys alone: Tab moves the focus ring over the
// screen's controls in reading order, Enter taps the one it is on, digits go into the field it
// is on. How many Tabs each control takes is read from a game played alongside in this process
// (the same artwork, the same order of controls), so that new artwork does not break the test.
#include "support/child_process.h"
#include "support/virtual_display.h"

#include "frontends/overlay/notebook_button.h"
#include "frontends/overlay/sound_switch.h"
#include "game/key_focus.h"
#include "game/play_session.h"
#include "render/canvas_fit.h"
#include "scene/story_frames.h"
#include "support/journey.h"
#include "support/own_temp_path.h"
#include "support/run_binary.h"
#include "support/run_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>
#include <string>
#include <thread>

using namespace xvfb_test;

namespace {

class WindowKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_VIRTUAL_DISPLAY();
        display_.emplace();
        game::GameOptions options;
        options.artworkPath = ESCAPE_ARTWORK_PATH;
        mirror_ = std::make_unique<game::PlaySession>(options);
        mirror_->advanceTo(mirror_->stage().nextTickTime());  // the title screen holds
        window_ =
            std::make_unique<Child>(std::vector<std::string>{ESCAPE_BINARY, "--size", "360x640", "--trace", "--mute"},
                                    display_->environment(), errors_);
        ASSERT_TRUE(window_->waitForLine("enter 2", 20s)) << "the title screen did not come; errors:\n"
                                                          << script_test::readWholeFile(errors_);
        id_ = display_->xdotool("search --sync --name '^Escape$'");
        id_ = id_.substr(0, id_.find('\n'));
        ASSERT_FALSE(id_.empty());
        // The keys go to the window that has the focus, as a player's do (through XTEST).
        display_->xdotool("windowfocus --sync " + id_);
    }

    void keys(const std::string& names) { display_->xdotool("key " + names); }

    // Tabs from where the ring stands to the named control of the mirror's screen, then Enter
    // (but on a text field, which the ring's landing opens for typing); answers the control. The
    // ring goes over the sound switch and the notebook's button too, in reading order.
    std::shared_ptr<engine::DisplayObject> reach(const std::string& name)
    {
        const auto order =
            game::KeyFocus::reachable(mirror_->stage(), {{overlay::kSoundSwitchRect, overlay::kNotebookRect}, {}});
        const auto named = [&](const auto& t) { return t.control && t.control->name() == name; };
        const auto at = std::find_if(order.begin(), order.end(), named);
        EXPECT_NE(at, order.end()) << name << " is not on the screen";
        if (at == order.end())
            return nullptr;
        const auto count = static_cast<int>(order.size());
        const int target = static_cast<int>(at - order.begin());
        // No ring before the first key, which shows it on the screen's first control; on a new
        // screen it stands there.
        const auto first = std::find_if(order.begin(), order.end(), [](const auto& t) { return t.control != nullptr; });
        const int from = ring_ >= 0 ? ring_ : static_cast<int>(first - order.begin());
        const int tabs = (target - from + count) % count + (ring_ == kNoRing ? 1 : 0);
        std::string sequence;
        for (int i = 0; i < tabs; ++i)
            sequence += "Tab ";
        const bool field = at->control->kind() == artwork::PlacementKind::TextField;
        keys(sequence + (field ? "" : "Return"));
        ring_ = target;
        return at->control;
    }
    // The mirror taps it too, as the window did; once its screen is gone the ring stands on the
    // first control of the next.
    void tapInMirror(const std::shared_ptr<engine::DisplayObject>& control)
    {
        mirror_->tap(control, mirror_->stage().now());
        if (!control->isAttached())
            ring_ = kOnFirst;
    }
    // Reaches and taps the control; answers the frame the mirror then stands on, which the
    // window must enter.
    int press(const std::string& name)
    {
        const auto control = reach(name);
        if (!control)
            return 0;
        tapInMirror(control);
        return mirror_->scene().frameNumber();
    }
    // Waits for the window to enter the frame, after everything it has written so far.
    void expectEntered(int frame, std::chrono::milliseconds timeout = 5s)
    {
        const auto seen = window_->waitForLine("enter " + std::to_string(frame), timeout, from_);
        std::string last;
        for (std::size_t i = from_ > 0 ? from_ - 1 : 0; i < window_->lines().size(); ++i)
            last += window_->lines()[i] + "\n";
        ASSERT_TRUE(seen) << "the window should have entered " << frame << "; after the last step it wrote:\n"
                          << last << "errors:\n"
                          << script_test::readWholeFile(errors_);
        from_ = *seen + 1;
    }
    // Waits until the window has told of its size `count` times since it started (on standard
    // error, with --trace): each time a switch to or from full screen has been answered, or not.
    void expectSizeChecks(std::size_t count)
    {
        std::string errors;
        for (const auto until = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < until;
             window_->drain(20ms)) {
            errors = script_test::readWholeFile(errors_);
            std::size_t told = 0;
            for (auto at = errors.find("window: size "); at != std::string::npos;
                 at = errors.find("window: size ", at + 1))
                ++told;
            if (told >= count)
                return;
        }
        FAIL() << "the window did not tell of its size " << count << " times in 20 s; errors:\n" << errors;
    }
    // Plays the mirror on to the next held screen, as the window plays on by itself.
    void mirrorPlaysOn()
    {
        while (!mirror_->scene().isHeld())
            mirror_->advanceTo(mirror_->stage().nextTickTime());
    }
    void walk(const std::string& script)
    {
        std::istringstream in(script);
        for (std::string word, name; in >> word >> name;)
            ASSERT_NO_FATAL_FAILURE(expectEntered(press(name)));
    }

    std::optional<VirtualDisplay> display_;
    std::string errors_ = testing::TempDir() + "window_keys_errors_" + std::to_string(getpid()) + ".txt";
    std::unique_ptr<Child> window_;
    std::string id_;
    std::unique_ptr<game::PlaySession> mirror_;
    // Where the ring stands in the screen's order, or:
    static constexpr int kNoRing = -1;   // before it is shown
    static constexpr int kOnFirst = -2;  // on the screen's first control
    int ring_ = kNoRing;
    std::size_t from_ = 0;
};

TEST_F(WindowKeys, AWholeGameFromTheTitleToTheEndingByKeysAlone)
{
    // The title's Start, reached with Tab and clicked with Enter.
    press("q_btn");
    ASSERT_NO_FATAL_FAILURE(expectEntered(3));
    mirrorPlaysOn();
    ASSERT_NO_FATAL_FAILURE(expectEntered(97, 10s));
    walk("click q1_btn\n" + script_test::kFirstLocationToLast + "click q650_btn\n");

    // The door: the ring on the field, the code typed, then Open.
    reach(std::string(scene::kDoorField));
    display_->xdotool("type " + std::string(scene::kDoorCode));
    std::dynamic_pointer_cast<engine::TextField>(mirror_->stage().findShown(std::string(scene::kDoorField)))
        ->setText(std::string(scene::kDoorCode));
    ASSERT_NO_FATAL_FAILURE(expectEntered(press(std::string(scene::kDoorButton))));

    // The encounter, until the way out is taken in time (a loaded machine may be too slow for
    // the three seconds: caught, the player retries).
    for (int tries = 0;; ++tries) {
        ASSERT_LT(tries, 5) << "the way out was never reached in time";
        ASSERT_NO_FATAL_FAILURE(expectEntered(press("q661_btn")));
        const auto wayOut = reach("vrag2");
        ASSERT_TRUE(wayOut);
        const bool escaped = window_->waitForLine("enter 409", 10s, from_).has_value();
        // The mirror follows the branch the window took: the way out, or caught as by the figure.
        tapInMirror(escaped ? wayOut : mirror_->stage().findShown("vrag"));
        mirrorPlaysOn();
        if (escaped) {
            ASSERT_NO_FATAL_FAILURE(expectEntered(409));
            break;
        }
        ASSERT_NO_FATAL_FAILURE(expectEntered(386));
        ASSERT_NO_FATAL_FAILURE(expectEntered(press("q660_btn")));
    }
    walk("click q663_btn\nclick q664_btn\n");
    ASSERT_NO_FATAL_FAILURE(expectEntered(scene::kEndingFrames.first + 1)) << "the ending plays";
}

TEST(WindowDialogKeys, EscapeOnTheTitleThenTabAndEnterLeaveByTheQuitDialogsYes)
{
    SKIP_WITHOUT_VIRTUAL_DISPLAY();
    VirtualDisplay display;
    const std::string record = testing_support::ownTempPath("window_dialog_keys_record.txt");
    const std::string errors = testing_support::ownTempPath("window_dialog_keys_errors.txt");
    // The window's ending raced a wake-up that SDL sends on a connection of its own (on a busy
    // machine 1 run in about 80 ended with Xlib's report of a BadWindow): a few runs here, and
    // by hand --gtest_repeat=100 with both of two cores busy.
    for (int run = 0; run < 3; ++run) {
        Child game({ESCAPE_BINARY, "--size", "360x640", "--mute", "--trace", "--record", record}, display.environment(),
                   errors);
        ASSERT_TRUE(game.waitForLine("enter 2", 20s)) << script_test::readWholeFile(errors);
        std::string window = display.xdotool("search --sync --name '^Escape$'");
        window = window.substr(0, window.find('\n'));
        display.xdotool("windowfocus --sync " + window);
        display.xdotool("key Escape");
        ASSERT_TRUE(game.waitForLine("native onQuit", 5s)) << "Back on the title asks for the quit dialog";
        // The first Tab shows the ring on the dialog's first choice, Yes; Enter picks it.
        display.xdotool("key Tab Return");
        EXPECT_EQ(game.waitForExit(20s), std::optional<int>(0)) << "run " << run << ": the Yes ends the window";
        // Under a virtual X server GL can only rasterise in software, which is known without GL.
        EXPECT_EQ(script_test::readWholeFile(errors),
                  "window: drawing on x11 with software on the window's framebuffer (the display offers no GPU)\n"
                  "services: quit dialog: Yes\n")
            << "run " << run << ": the renderer taken, and the component's note, as on a tap";
        const auto lines = script_test::lines(script_test::readWholeFile(record));
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[lines.size() - 2], "key back") << "the dialog's keys reach neither the game nor the record";
        EXPECT_EQ(lines.back().rfind("wait ", 0), 0u) << "the record ends on " << lines.back();
    }
}

// The window point over the middle of the title's Start, for the window's size of 360 x 640.
std::string startPoint()
{
    const auto run = script_test::runBinary("--script -", "tick\nlocate q_btn\n");
    std::istringstream last(run.out.substr(run.out.rfind("locate ")));
    std::string word, name;
    artwork::Rect r;
    last >> word >> name >> r.x >> r.y >> r.w >> r.h;
    const auto fit = render::CanvasFit::of({720, 1280}, 360, 640);
    return std::to_string(std::lround(fit.outputX(r.x + r.w / 2))) + " " +
           std::to_string(std::lround(fit.outputY(r.y + r.h / 2)));
}

TEST_F(WindowKeys, AfterFullScreenThatNobodyGrantsTheWindowDrawsAtItsRealSize)
{
    // No window manager runs here: the switch is never granted, and the window stays as it was.
    keys("F11");
    ASSERT_NO_FATAL_FAILURE(expectSizeChecks(1));
    EXPECT_NE(script_test::readWholeFile(errors_).find("window: size 360x640, the display server's"), std::string::npos)
        << "the window should go on at the size it really has";
    display_->xdotool("mousemove --window " + id_ + " " + startPoint() + " click 1");
    ASSERT_NO_FATAL_FAILURE(expectEntered(3)) << "Start lies where the window really shows it";
    keys("Escape");
    ASSERT_NO_FATAL_FAILURE(expectEntered(2));
    keys("Escape");  // the quit dialog's No
    keys("F11 F11");
    ASSERT_NO_FATAL_FAILURE(expectSizeChecks(2));
    display_->xdotool("mousemove --window " + id_ + " " + startPoint() + " click 1");
    ASSERT_NO_FATAL_FAILURE(expectEntered(3)) << "and so it does after the switch back";
}

TEST_F(WindowKeys, WhileAnotherWindowHasTheFocusTheGamesClockStandsStill)
{
    const std::string root = display_->xdotool("search --maxdepth 0 ''");
    display_->xdotool("windowfocus --sync " + root.substr(0, root.find('\n')));
    display_->xdotool("mousemove --window " + id_ + " " + startPoint() + " click 1");
    ASSERT_NO_FATAL_FAILURE(expectEntered(3)) << "the click still reaches the game";
    // Had the clock gone on, the intro would enter its next frame a tick after the click. Half a
    // second later (more under load, which only makes the check stronger) a key that the window
    // traces shows where the game stands once it has caught up with everything before the key.
    std::this_thread::sleep_for(500ms);
    display_->xdotool("key --window " + id_ + " F1");
    const auto logged = window_->waitForLine("key menu default", 5s, from_);
    ASSERT_TRUE(logged) << "the window should take a key sent to it while the focus is away";
    const auto& lines = window_->lines();
    EXPECT_EQ(std::find(lines.begin() + std::ptrdiff_t(from_), lines.begin() + std::ptrdiff_t(*logged), "enter 4"),
              lines.begin() + std::ptrdiff_t(*logged))
        << "the intro should wait while the focus is away";
    display_->xdotool("windowfocus --sync " + id_);
    ASSERT_NO_FATAL_FAILURE(expectEntered(97, 10s)) << "and play on once it is back";
}

}  // namespace
