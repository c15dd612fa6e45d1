// The two ways of drawing shapes on SDL's software renderer give the same picture: the geometry
// path (triangles, as a GPU is given them) and the span path (runs of pixels) differ in at most a
// thousandth of the pixels by more than 8 of 255 in a channel, on the busiest screens.
#include "support/software_output.h"

#include "game/play_session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

using sdl_test::SoftwareOutput;

namespace {

struct Screen {
    const char* name;
    std::function<void(game::PlaySession&)> reach;
};

void clickShown(game::PlaySession& session, const char* name)
{
    session.tap(session.stage().findShown(name), session.stage().now());
}

TEST(DrawPaths, GeometryAndSpansAgreeOnTheTitleABusyLocationTheDoorAndTheEnding)
{
    const Screen screens[] = {
        {"the title", [](game::PlaySession& g) { g.stage().runTicks(1); }},
        {"location 227", [](game::PlaySession& g) { g.scene().holdAt(227); }},
        {"the door", [](game::PlaySession& g) { g.scene().holdAt(349); }},
        {"a frame of the ending",
         [](game::PlaySession& g) {
             g.scene().holdAt(411);
             clickShown(g, "q664_btn");
             g.stage().runTicks(150);
         }},
    };
    constexpr int kWidth = 720, kHeight = 1280;
    for (const Screen& screen : screens) {
        game::GameOptions options;
        options.artworkPath = ESCAPE_ARTWORK_PATH;
        game::PlaySession session(options);
        screen.reach(session);
        const engine::DisplayList shown = session.stage().displayList();
        const artwork::Artwork& artwork = session.stage().artwork();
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
