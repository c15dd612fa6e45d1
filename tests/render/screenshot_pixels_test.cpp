// A screenshot's pixel is the mean, rounded to the nearest in each channel, of its block of
// 3 x 3 pixels in the frame drawn whole at three times the size: at an odd width, whose last
// column is averaged alone, and an odd height, whose last band is short.
#include "support/software_output.h"

#include "game/play_session.h"
#include "render/screenshot.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

using sdl_test::SoftwareOutput;

namespace {

TEST(ScreenshotPixels, EachIsTheRoundedMeanOfItsBlockOfTheFrameDrawnThreeTimesLarger)
{
    constexpr int kWidth = 361, kHeight = 641, kScale = 3;
    game::GameOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    game::PlaySession session(options);
    session.stage().runTicks(1);
    const engine::DisplayList shown = session.stage().displayList();
    const artwork::Artwork& artwork = session.stage().artwork();

    SoftwareOutput large(kWidth * kScale, kHeight * kScale, {artwork.canvasWidth, artwork.canvasHeight},
                         render::DrawPath::Spans);
    large.draw({}, shown);
    render::Screenshooter shooter(ESCAPE_FONT_PATH);
    const std::vector<std::uint8_t>& picture = shooter.draw(artwork, shown, nullptr, {}, kWidth, kHeight);
    ASSERT_EQ(picture.size(), static_cast<std::size_t>(kWidth) * kHeight * 3);

    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < kScale; ++dy)
                for (int dx = 0; dx < kScale; ++dx) {
                    const sdl_test::Rgb p = large.pixel(x * kScale + dx, y * kScale + dy);
                    r += p.r, g += p.g, b += p.b;
                }
            const std::uint8_t* got = &picture[(static_cast<std::size_t>(y) * kWidth + x) * 3];
            const int n = kScale * kScale;
            if (got[0] == (r + n / 2) / n && got[1] == (g + n / 2) / n && got[2] == (b + n / 2) / n)
                continue;
            if (differing++ == 0)
                firstX = x, firstY = y;
        }
    EXPECT_EQ(differing, 0) << differing << " pixels differ, the first at (" << firstX << ", " << firstY << ")";
}

}  // namespace
