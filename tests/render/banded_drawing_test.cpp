// A frame drawn a band of rows at a time onto a small surface (as a screenshot's large picture
// is) has, band by band, exactly the pixels of the frame drawn whole: shapes, their soft edges
// across the bands' seams, text, the bars around the canvas and the scene's colours in them.
#include "support/busy_screens.h"
#include "support/software_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using sdl_test::SoftwareOutput;

namespace {

TEST(BandedDrawing, EachBandHasThePixelsOfTheWholeFrame)
{
    // Taller than the canvas, so that bars lie above and below it; neither band divides it.
    constexpr int kWidth = 360, kHeight = 700;
    const int bandHeights[] = {7, 96};
    std::vector<sdl_test::BusyScreen> screens = sdl_test::busyScreens();
    // The morning comes down over the stairs: a shape across the canvas's whole width covers the
    // upper bands but not the canvas, so every band must still draw what lies under it.
    screens.push_back({"the morning over the stairs", [](game::PlaySession& g) {
                           g.scene().holdAt(411);
                           g.tap(g.stage().findShown("q664_btn"), g.stage().now());
                           g.stage().runTicks(228);
                       }});
    for (const sdl_test::BusyScreen& screen : screens) {
        const auto session = screen.reached();
        const engine::DisplayList shown = session->stage().displayList();
        const artwork::Artwork& artwork = session->stage().artwork();
        const render::CanvasSize canvas{artwork.canvasWidth, artwork.canvasHeight};
        SoftwareOutput whole(kWidth, kHeight, canvas, render::DrawPath::Spans);
        whole.renderer().setSceneBars(true);
        whole.draw({}, shown);

        for (const int bandHeight : bandHeights) {
            SoftwareOutput band(kWidth, bandHeight, canvas, render::DrawPath::Spans);
            band.renderer().setSceneBars(true);
            std::vector<int> tops;
            int differing = 0, firstX = -1, firstY = -1;
            band.renderer().drawInBands(shown, nullptr, {}, kWidth, kHeight, [&](int top) {
                tops.push_back(top);
                for (int y = top; y < std::min(top + bandHeight, kHeight); ++y) {
                    for (int x = 0; x < kWidth; ++x) {
                        const sdl_test::Rgb a = whole.pixel(x, y), b = band.pixel(x, y - top);
                        if (a.r == b.r && a.g == b.g && a.b == b.b)
                            continue;
                        if (differing++ == 0)
                            firstX = x, firstY = y;
                    }
                }
            });
            EXPECT_EQ(differing, 0) << screen.name << " in bands of " << bandHeight << " rows: " << differing
                                    << " pixels differ, the first at (" << firstX << ", " << firstY << ")";
            std::vector<int> expected;
            for (int top = 0; top < kHeight; top += bandHeight)
                expected.push_back(top);
            EXPECT_EQ(tops, expected) << "every band once, top down";
        }
    }
}

}  // namespace
