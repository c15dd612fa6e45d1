// The window under a headless Wayland compositor with no X server, and no renderer or video
// driver chosen for it: it takes a renderer that draws (where GL is a software rasteriser, the
// software one on the window's surface), shows the title, takes a tap and keys, follows the
// output turning to landscape, and shows what the same renderer draws headless.
#include "support/headless_sway.h"

#include "components/banner_strip.h"
#include "frontends/overlay/game_overlays.h"
#include "render/canvas_fit.h"
#include "support/own_temp_path.h"
#include "support/png_image.h"
#include "support/run_binary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include <linux/input-event-codes.h>

using namespace std::chrono_literals;
using wayland_test::Child;

namespace {

constexpr render::CanvasSize kCanvas{720, 1280};

// The middle of a control of the title, in the window's points at this size.
std::pair<int, int> middleOf(const std::string& control, int width, int height)
{
    const auto run = script_test::runBinary("--script -", "tick\nlocate " + control + "\n");
    std::istringstream last(run.out.substr(run.out.rfind("locate ")));
    std::string word, name;
    double x = 0, y = 0, w = 0, h = 0;
    last >> word >> name >> x >> y >> w >> h;
    const auto point = render::CanvasFit::of(kCanvas, width, height).pointAt(x + w / 2, y + h / 2);
    return {static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y))};
}

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// The mean colour of a part of a picture given as fractions of the canvas's area in it.
Rgb meanOf(SDL_Surface* picture, const render::CanvasFit& fit, const artwork::Rect& part)
{
    Rgb sum;
    int count = 0;
    const int x0 = static_cast<int>(fit.outputX(part.x)), x1 = static_cast<int>(fit.outputX(part.x + part.w));
    const int y0 = static_cast<int>(fit.outputY(part.y)), y1 = static_cast<int>(fit.outputY(part.y + part.h));
    for (int y = std::max(y0, 0); y < std::min(y1, picture->h); ++y) {
        const auto* row = static_cast<const std::uint8_t*>(picture->pixels) + y * picture->pitch;
        for (int x = std::max(x0, 0); x < std::min(x1, picture->w); ++x) {
            sum.b += row[4 * x];
            sum.g += row[4 * x + 1];
            sum.r += row[4 * x + 2];
            ++count;
        }
    }
    return count ? Rgb{sum.r / count, sum.g / count, sum.b / count} : Rgb{};
}

// How many parts of a 6 x 8 grid of the canvas differ in mean colour by more than a twentieth,
// between the output's picture and the headless one; the banner's strip and the controls over
// the game (the sound switch, the notebook), which only the window draws, left out. A picture drawn with other colours, in another place
// or at another scale differs in most.
int differingParts(SDL_Surface* shot, const render::CanvasFit& fit, SDL_Surface* headless)
{
    const auto alone = render::CanvasFit::of(kCanvas, headless->w, headless->h);
    const double w = kCanvas.width / 6, h = (kCanvas.height - components::kBannerStripHeight) / 8;
    int differing = 0;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 6; ++column) {
            const artwork::Rect part{column * w, row * h, w, h};
            const auto overlays = overlay::gameOverlays({});
            if (std::any_of(overlays.begin(), overlays.end(), [&](const overlay::Control& c) {
                    const artwork::Rect& r = c.target;
                    return part.x < r.x + r.w && r.x < part.x + part.w && part.y < r.y + r.h && r.y < part.y + part.h;
                }))
                continue;
            const Rgb a = meanOf(shot, fit, part), b = meanOf(headless, alone, part);
            differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 3 * 255 / 20.0;
        }
    }
    return differing;
}

class WindowWayland : public ::testing::Test {
protected:
    // What the output shows now.
    render::SurfacePtr shot(const std::string& name)
    {
        const std::string path = testing_support::ownTempPath(name);
        const std::string said = sway_->run("grim -o HEADLESS-1 " + path);
        std::string error;
        render::SurfacePtr picture = sdl_test::readPng(path, error);
        EXPECT_TRUE(picture) << "grim: " << said << error;
        return picture;
    }
    void expectLine(const std::string& line, std::chrono::milliseconds timeout = 5s)
    {
        const auto seen = game_->waitForLine(line, timeout, from_);
        ASSERT_TRUE(seen) << "the window should have written \"" << line << "\"; errors:\n"
                          << script_test::readWholeFile(errors_);
        from_ = *seen + 1;
    }

    std::unique_ptr<wayland_test::HeadlessSway> sway_;
    std::unique_ptr<Child> game_;
    std::string errors_ = testing_support::ownTempPath("window_wayland_errors.txt");
    std::size_t from_ = 0;
};

TEST_F(WindowWayland, StartsDrawsTakesATapAndKeysAndFollowsTheOutputToLandscape)
{
    SKIP_WITHOUT_COMPOSITOR();
    sway_ = std::make_unique<wayland_test::HeadlessSway>(360, 640);
    wayland_test::WaylandInput input(*sway_);
    // The window's events, from before the game starts: the subscription answers a first tick
    // at once, and the window's focus tells that it is on the output with the keys.
    Child events({"swaymsg", "-t", "subscribe", "-m", "-r", R"(["window","tick"])"}, sway_->environment(),
                 testing_support::ownTempPath("window_wayland_events.txt"));
    const auto has = [](const char* text) { return [text](const std::string& l) { return l.find(text) != l.npos; }; };
    ASSERT_TRUE(events.waitForLineWhere(has("\"first\": true"), 10s)) << "no subscription to sway's events";
    game_ = std::make_unique<Child>(std::vector<std::string>{ESCAPE_BINARY, "--size", "360x640", "--trace", "--mute"},
                                    sway_->environment({{"SDL_AUDIODRIVER", "dummy"}}), errors_);
    ASSERT_NO_FATAL_FAILURE(expectLine("enter 2", 20s));
    ASSERT_TRUE(events.waitForLineWhere(has("\"change\": \"focus\""), 10s))
        << "the window never came to the output; errors:\n"
        << script_test::readWholeFile(errors_);
    EXPECT_NE(script_test::readWholeFile(errors_).find("window: drawing on wayland with "), std::string::npos)
        << script_test::readWholeFile(errors_);

    // A tap on Start, from a pointer of the seat's.
    const auto [x, y] = middleOf("q_btn", 360, 640);
    ASSERT_TRUE(input.click(x, y, 360, 640));
    ASSERT_NO_FATAL_FAILURE(expectLine("enter 3")) << "the tap on Start";
    ASSERT_NO_FATAL_FAILURE(expectLine("enter 97", 10s)) << "the intro's end";
    const std::string headlessPath = testing_support::ownTempPath("window_wayland_headless.png");
    ASSERT_EQ(
        script_test::runBinary("--script - --screenshot " + headlessPath, "tick\nclick q_btn\ntick 53\n").exitCode, 0);
    std::string error;
    const render::SurfacePtr headless = sdl_test::readPng(headlessPath, error);
    ASSERT_TRUE(headless) << error;
    const render::SurfacePtr portrait = shot("window_wayland_portrait.png");
    ASSERT_TRUE(portrait);
    EXPECT_EQ(differingParts(portrait.get(), render::CanvasFit::of(kCanvas, 360, 640), headless.get()), 0)
        << "the window's closing screen unlike the headless one";

    // Back by Escape, the quit dialog's No by Escape, then the intro again by Tab and Return.
    ASSERT_TRUE(input.keys({KEY_ESC}));
    ASSERT_NO_FATAL_FAILURE(expectLine("native onQuit"));
    ASSERT_NO_FATAL_FAILURE(expectLine("enter 2"));
    ASSERT_TRUE(input.keys({KEY_ESC, KEY_TAB, KEY_ENTER}));
    ASSERT_NO_FATAL_FAILURE(expectLine("enter 3")) << "Tab and Return after the dialog's No";

    // The output turned to landscape: the canvas as high as the output, bars on both sides.
    sway_->run("swaymsg output HEADLESS-1 resolution 1280x720");
    ASSERT_NO_FATAL_FAILURE(expectLine("enter 97", 10s));
    const auto landscape = render::CanvasFit::of(kCanvas, 1280, 720);
    int differing = -1;
    for (int tries = 0; tries < 50 && differing != 0; ++tries) {  // until the window has drawn at its new size
        const render::SurfacePtr picture = shot("window_wayland_landscape.png");
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->w, 1280);
        differing = differingParts(picture.get(), landscape, headless.get());
        const Rgb bar = meanOf(picture.get(), landscape, {-300, 0, 250, 1280});
        differing += bar.r + bar.g + bar.b > 3;
    }
    EXPECT_EQ(differing, 0) << "the landscape window unlike the headless closing screen, or its bars not black";

    // Back, and the dialog's Yes by Tab and Return: the window ends as the player left it.
    ASSERT_TRUE(input.keys({KEY_ESC}));
    ASSERT_NO_FATAL_FAILURE(expectLine("native onQuit"));
    ASSERT_NO_FATAL_FAILURE(expectLine("enter 2"));
    ASSERT_TRUE(input.keys({KEY_TAB, KEY_ENTER}));
    EXPECT_EQ(game_->waitForExit(10s), std::optional<int>(0));
    const std::string errors = script_test::readWholeFile(errors_);
    EXPECT_NE(errors.find("services: quit dialog: No\n"), std::string::npos) << errors;
    EXPECT_NE(errors.find("services: quit dialog: Yes\n"), std::string::npos) << errors;
}

}  // namespace
