// The two ways of drawing shapes on SDL's software renderer give the same picture: the geometry
// path (triangles, as a GPU is given them) and the span path (runs of pixels) differ in at most a
// thousandth of the pixels by more than 8 of 255 in a channel, on the busiest screens.
#include "support/busy_screens.h"
#include "support/software_output.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using sdl_test::SoftwareOutput;

namespace {

TEST(DrawPaths, GeometryAndSpansAgreeOnTheTitleABusyLocationTheDoorAndTheEnding)
{
    constexpr int kWidth = 720, kHeight = 1280;
    for (const sdl_test::BusyScreen& screen : sdl_test::busyScreens()) {
        const auto session = screen.reached();
        const engine::DisplayList shown = session->stage().displayList();
        const artwork::Artwork& artwork = session->stage().artwork();
        const render::CanvasSize canvas{artwork.canvasWidth, artwork.canvasHeight};
        SoftwareOutput geometry(kWidth, kHeight, canvas, render::DrawPath::Geometry);
        SoftwareOutput spans(kWidth, kHeight, canvas, render::DrawPath::Spans);
        geometry.draw({}, shown);
        spans.draw({}, shown);

        int differing = 0, lit = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const sdl_test::Rgb a = geometry.pixel(x, y);
                differing += !a.near(spans.pixel(x, y), 8);
                lit += a.brightness() > 0;
            }
        }
        const double share = static_cast<double>(differing) / (kWidth * kHeight);
        EXPECT_LE(share, 0.001) << screen.name << ": " << differing << " pixels differ";
        EXPECT_GT(lit, kWidth * kHeight / 2) << screen.name << " is mostly black: nothing to compare";
    }
}

}  // namespace
