// Every frame of the ending shows something to look at: no frame of it is washed out by a
// glare or a fade, or flat between two pictures. Each is drawn at half size and measured: how far
// its pixels' luminance spreads, and how many colours it holds.
#include "support/software_output.h"

#include "game/game.h"
#include "scene/story_frames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <unordered_set>

namespace {

struct Detail {
    double luminanceSpread;  // standard deviation, on a 0 to 1 scale
    std::size_t colours;
};

Detail detailOf(const sdl_test::SoftwareOutput& output)
{
    double sum = 0, squares = 0;
    std::unordered_set<std::uint32_t> colours;
    const int n = output.width() * output.height();
    for (int y = 0; y < output.height(); ++y) {
        for (int x = 0; x < output.width(); ++x) {
            const sdl_test::Rgb p = output.pixel(x, y);
            const double l = (0.2126 * p.r + 0.7152 * p.g + 0.0722 * p.b) / 255;
            sum += l;
            squares += l * l;
            colours.insert(static_cast<std::uint32_t>(p.r) << 16 | static_cast<std::uint32_t>(p.g) << 8 | p.b);
        }
    }
    const double mean = sum / n;
    return {std::sqrt(std::max(0.0, squares / n - mean * mean)), colours.size()};
}

TEST(EndingArt, EveryFrameOfTheEndingShowsDetail)
{
    // A glare that washes the picture out, or a flat fill between two pictures, spreads less
    // than this and holds fewer colours.
    constexpr double kLeastSpread = 0.08;
    constexpr std::size_t kLeastColours = 200;
    game::GameOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    game::Game game(options);
    const artwork::Artwork& artwork = game.stage().artwork();
    sdl_test::SoftwareOutput output(static_cast<int>(artwork.canvasWidth / 2),
                                    static_cast<int>(artwork.canvasHeight / 2),
                                    {artwork.canvasWidth, artwork.canvasHeight});
    game.scene().playFrom(scene::kEndingFrames.first);
    for (int frame = scene::kEndingFrames.first; frame <= scene::kEndingFrames.last; ++frame) {
        ASSERT_EQ(game.scene().frameNumber(), frame);
        output.draw({}, game.stage().displayList());
        const Detail detail = detailOf(output);
        EXPECT_GE(detail.luminanceSpread, kLeastSpread) << "frame " << frame << " is washed out or flat";
        EXPECT_GE(detail.colours, kLeastColours) << "frame " << frame << " holds too few colours";
        game.stage().runTicks(1);
    }
}

}  // namespace
