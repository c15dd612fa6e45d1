// Every frame of the ending shows something to look at: drawn small, no frame of it is one flat
// colour (a fade that washes the whole screen out, a gap between two pictures).
#include "support/software_output.h"

#include "game/game.h"
#include "scene/story_frames.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// How far the pixels' brightness spreads about its mean: 0 for a flat frame.
double brightnessSpread(const sdl_test::SoftwareOutput& output)
{
    double sum = 0, squares = 0;
    const int n = output.width() * output.height();
    for (int y = 0; y < output.height(); ++y) {
        for (int x = 0; x < output.width(); ++x) {
            const double b = output.pixel(x, y).brightness();
            sum += b;
            squares += b * b;
        }
    }
    const double mean = sum / n;
    return std::sqrt(std::max(0.0, squares / n - mean * mean));
}

TEST(EndingArt, NoFrameOfTheEndingIsFlat)
{
    // Well above a frame washed out by a veil (under 3), well below what the dimmest picture of
    // the ending spreads.
    constexpr double kLeastSpread = 15;
    game::GameOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    game::Game game(options);
    const artwork::Artwork& artwork = game.stage().artwork();
    sdl_test::SoftwareOutput output(72, 128, {artwork.canvasWidth, artwork.canvasHeight});
    game.scene().playFrom(scene::kEndingFrames.first);
    for (int frame = scene::kEndingFrames.first; frame <= scene::kEndingFrames.last; ++frame) {
        ASSERT_EQ(game.scene().frameNumber(), frame);
        output.draw({}, game.stage().displayList());
        const double spread = brightnessSpread(output);
        EXPECT_GE(spread, kLeastSpread) << "frame " << frame << " is flat";
        game.stage().runTicks(1);
    }
}

}  // namespace
