// `--screenshot` through build/escape: a PNG of the screen the script ends on, drawn without a
// display, and one clear line with exit code 2 when it cannot be made.
#include "support/game_copy.h"
#include "support/png_image.h"
#include "support/run_binary.h"
#include "support/software_output.h"

#include "components/recording_component.h"
#include "game/game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using script_test::runBinary;
using sdl_test::Rgb;

namespace {

std::string tempPath(const std::string& name)
{
    return testing::TempDir() + "escape_" + std::to_string(getpid()) + "_" + name;
}

// The colour a plain shape paints at a point of its rect.
Rgb paintAt(const artwork::Look& look, const artwork::Rect& rect, double x, double y)
{
    if (!look.gradient)
        return Rgb::of(look.fill);
    const bool down = look.gradient->direction == artwork::GradientDirection::Down;
    const double t = down ? (y - rect.y) / rect.h : (x - rect.x) / rect.w;
    const Rgb from = Rgb::of(look.fill), to = Rgb::of(look.gradient->to);
    auto mix = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

TEST(Screenshot, TheTitleIsAPngOfTheCanvasWithItsColoursWhereTheArtworkPutsThem)
{
    const std::string png = tempPath("title.png");
    const auto run = runBinary("--script - --screenshot " + png, "tick\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    std::string error;
    const render::SurfacePtr shot = sdl_test::readPng(png, error);
    ASSERT_TRUE(shot) << "not a PNG that loads: " << error;

    // The same screen in this process, to know what lies where.
    game::GameOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    options.services = std::make_shared<components::RecordingComponent>();
    game::Game title(options);
    title.stage().runTicks(1);
    const artwork::Artwork& artwork = title.stage().artwork();
    EXPECT_EQ(shot->w, static_cast<int>(artwork.canvasWidth));
    EXPECT_EQ(shot->h, static_cast<int>(artwork.canvasHeight));

    // Near the left edge, half way down, of each opaque rect or rounded rect that nothing later
    // covers there: the fill (or its gradient) must be what the picture has.
    const engine::DisplayList shown = title.stage().displayList();
    int checked = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto& [placement, object, container, rect, opacity, depth] = shown[i];
        const artwork::Look& look = placement->look;
        const bool plain = look.shape == artwork::Shape::Rect || look.shape == artwork::Shape::RoundRect;
        if (!plain || opacity < 1.0 || rect.w < 16 || rect.h < 16)
            continue;
        const double x = std::floor(rect.x) + 4.5, y = std::floor(rect.y + rect.h / 2) + 0.5;
        const bool covered =
            std::any_of(shown.begin() + static_cast<std::ptrdiff_t>(i) + 1, shown.end(), [&](const auto& later) {
                const artwork::Rect& r = later.rect;
                return x >= r.x - 1 && x <= r.x + r.w + 1 && y >= r.y - 1 && y <= r.y + r.h + 1;
            });
        if (covered || x >= shot->w || y >= shot->h)
            continue;
        const Rgb expected = paintAt(look, rect, x, y);
        const Rgb got = sdl_test::pixelOf(shot.get(), static_cast<int>(x), static_cast<int>(y));
        EXPECT_TRUE(got.near(expected, 3)) << "at (" << x << ", " << y << ") in the look of item " << i << ": expected "
                                           << expected << ", got " << got;
        ++checked;
    }
    EXPECT_GE(checked, 2) << "too few uncovered shapes on the title to check";
    std::filesystem::remove(png);
}

TEST(Screenshot, WhatCannotBeMadeIsOneLineAndExitTwo)
{
    // An unwritable path.
    auto run = runBinary("--script - --screenshot /nonexistent/folder/shot.png", "tick\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("/nonexistent/folder/shot.png"), std::string::npos) << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;

    // A copy of the game whose assets lack the font draws with the system's copy, the same
    // picture; one whose font file is not a font says which file it could not use.
    const std::filesystem::path copy = tempPath("no_font");
    testing_support::copyTheGame(copy);
    run = runBinary("--script - --screenshot " + (copy / "shot.png").string(), "tick\n", (copy / "escape").string());
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const std::string own = tempPath("own_font.png");
    EXPECT_EQ(runBinary("--script - --screenshot " + own, "tick\n").exitCode, 0);
    EXPECT_EQ(script_test::readWholeFile((copy / "shot.png").string()), script_test::readWholeFile(own))
        << "the system's font draws the same";
    std::filesystem::remove(copy / "shot.png");
    std::ofstream(copy / "assets" / "DejaVuSans.ttf") << "not a font";
    run = runBinary("--script - --screenshot " + (copy / "shot.png").string(), "tick\n", (copy / "escape").string());
    EXPECT_EQ(run.exitCode, 2);
    const std::string font = (copy / "assets" / "DejaVuSans.ttf").string();
    EXPECT_NE(run.errors.find(font), std::string::npos) << "expected " << font << " in: " << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    EXPECT_FALSE(std::filesystem::exists(copy / "shot.png"));
    std::filesystem::remove_all(copy);

    // Without a script there is no screen to picture.
    run = runBinary("--screenshot " + tempPath("none.png"));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("--screenshot goes with --script"), std::string::npos) << run.errors;
}

}  // namespace
