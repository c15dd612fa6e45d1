// The canvas fitted into outputs of any size: scaled to fit, centred, the bars left black.
#include "support/software_output.h"

#include "game/game.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using sdl_test::Rgb;
using sdl_test::SoftwareOutput;

namespace {

struct FitCase {
    int width, height;            // the output, in pixels
    int pointWidth, pointHeight;  // and in points
    double scale, left, top;      // where the canvas (72 x 128) lands in it, in pixels
};

TEST(Fit, TheCanvasIsScaledToFitCentredAndPointsMapBothWays)
{
    const FitCase cases[] = {
        {72, 128, 72, 128, 1, 0, 0},     // its own size
        {144, 256, 72, 128, 2, 0, 0},    // a high-DPI drawable: twice the pixels
        {200, 128, 200, 128, 1, 64, 0},  // wider: bars left and right
        {72, 300, 72, 300, 1, 0, 86},    // taller: bars above and below
        {100, 100, 100, 100, 0.78125, 21.875, 0},
        {400, 256, 200, 128, 2, 128, 0},  // high DPI with bars
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " pixels, " +
                     std::to_string(c.pointWidth) + "x" + std::to_string(c.pointHeight) + " points");
        SoftwareOutput output(c.width, c.height, {72, 128});
        const render::CanvasFit fit = output.renderer().fit(c.pointWidth, c.pointHeight);
        EXPECT_DOUBLE_EQ(fit.outputX(0), c.left);
        EXPECT_DOUBLE_EQ(fit.outputY(0), c.top);
        EXPECT_DOUBLE_EQ(fit.outputX(72), c.left + 72 * c.scale);
        EXPECT_DOUBLE_EQ(fit.outputY(128), c.top + 128 * c.scale);
        const double pixelsPerPoint = double(c.width) / c.pointWidth;
        const render::Point corner = fit.pointAt(0, 0);
        EXPECT_DOUBLE_EQ(corner.x, c.left / pixelsPerPoint);
        EXPECT_DOUBLE_EQ(corner.y, c.top / pixelsPerPoint);
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, {71.5, 127.5}, {13.25, 99.0}}) {
            EXPECT_NEAR(fit.canvasX(fit.outputX(x)), x, 1e-9);
            EXPECT_NEAR(fit.canvasY(fit.outputY(y)), y, 1e-9);
            const render::Point point = fit.pointAt(x, y);
            const render::Point back = fit.canvasAtPoint(point.x, point.y);
            EXPECT_NEAR(back.x, x, 1e-9);
            EXPECT_NEAR(back.y, y, 1e-9);
        }
    }
}

TEST(Fit, TheBarsAreClearedAndNothingSpillsIntoThem)
{
    SoftwareOutput output(200, 128, {72, 128});
    artwork::Look white;
    white.fill = 0xffffff;
    // First a frame that covers everything, then one whose only shape reaches far past the
    // canvas on every side.
    output.draw({{{-100, -100, 400, 400}, white, 1.0}});
    artwork::Look red;
    red.fill = 0xff0000;
    output.draw({{{-100, 40, 400, 20}, red, 1.0}});
    for (const int x : {0, 63, 136, 199}) {
        EXPECT_TRUE(output.pixel(x, 10).near({0, 0, 0}, 0)) << "bar at x " << x << ": " << output.pixel(x, 10);
        EXPECT_TRUE(output.pixel(x, 50).near({0, 0, 0}, 0)) << "bar at x " << x << ": " << output.pixel(x, 50);
    }
    EXPECT_TRUE(output.pixel(64, 50).near({255, 0, 0}, 0)) << output.pixel(64, 50);
    EXPECT_TRUE(output.pixel(135, 50).near({255, 0, 0}, 0)) << output.pixel(135, 50);
    EXPECT_TRUE(output.pixel(100, 10).near({0, 0, 0}, 0)) << "the frame before is gone: " << output.pixel(100, 10);
}

TEST(Fit, UnderABackgroundThatCoversTheCanvasTheBarsAreStillClearedAndTheCanvasIsTheSame)
{
    // The title lays a background over the whole canvas: what lies under it is not drawn and the
    // canvas is not cleared, but the bars are, whatever the output held before.
    game::GameOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    game::Game game(options);
    game.stage().runTicks(1);
    const engine::DisplayList shown = game.stage().displayList();
    const render::CanvasSize canvas{game.stage().artwork().canvasWidth, game.stage().artwork().canvasHeight};
    const int width = static_cast<int>(canvas.width), height = static_cast<int>(canvas.height);
    SoftwareOutput alone(width, height, canvas);
    alone.draw({}, shown);
    for (const auto& [barsX, barsY] : {std::pair{40, 0}, {0, 60}}) {
        SoftwareOutput output(width + 2 * barsX, height + 2 * barsY, canvas);
        SDL_FillRect(output.surface(), nullptr, 0xffffff);
        output.draw({}, shown);
        int stale = 0, unlike = 0;
        for (int y = 0; y < output.height(); ++y) {
            for (int x = 0; x < output.width(); ++x) {
                const int canvasX = x - barsX, canvasY = y - barsY;
                if (canvasX < 0 || canvasY < 0 || canvasX >= width || canvasY >= height)
                    stale += !output.pixel(x, y).near({0, 0, 0}, 0);
                else
                    unlike += !output.pixel(x, y).near(alone.pixel(canvasX, canvasY), 0);
            }
        }
        EXPECT_EQ(stale, 0) << "bars " << barsX << " x " << barsY << ": pixels of the bars not cleared";
        EXPECT_EQ(unlike, 0) << "bars " << barsX << " x " << barsY << ": pixels of the canvas unlike its own";
    }
}

}  // namespace
