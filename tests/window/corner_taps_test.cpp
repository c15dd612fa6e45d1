// Taps at the canvas's four corners, through the window's pointer path and the canvas's one
// transform, at window sizes that letterbox the canvas both ways and on a high-DPI output.
#include "frontends/window/pointer_input.h"
#include "game/asset_dir.h"
#include "render/renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

using namespace sdlfront;

namespace {

const std::string kFont = (std::filesystem::path(ESCAPE_ARTWORK_PATH).parent_path() / game::kFontFile).string();

struct Output {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> target;
};

Output softwareOutput(int width, int height)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    return {{surface, &SDL_FreeSurface},
            {surface ? SDL_CreateSoftwareRenderer(surface) : nullptr, &SDL_DestroyRenderer}};
}

TEST(CornerTaps, LandWithinOneCanvasPixelAtAnyWindowSize)
{
    const struct {
        int windowWidth, windowHeight, outputWidth, outputHeight;
    } sizes[] = {
        {360, 640, 360, 640},    // half size, no bars
        {1000, 700, 1000, 700},  // wide: bars left and right
        {500, 1300, 500, 1300},  // narrow: bars above and below
        {333, 777, 333, 777},    // an odd size
        {400, 600, 800, 1200},   // high DPI: two output pixels per window unit
    };
    const render::Point corners[] = {{0.5, 0.5}, {719.5, 0.5}, {0.5, 1279.5}, {719.5, 1279.5}};
    for (const auto& size : sizes) {
        Output output = softwareOutput(size.outputWidth, size.outputHeight);
        ASSERT_TRUE(output.target) << SDL_GetError();
        const render::Renderer renderer(output.target.get(), kFont, {720, 1280});
        const render::CanvasFit fit = renderer.fit(size.windowWidth, size.windowHeight);
        for (const render::Point& meant : corners) {
            const render::Point at = fit.pointAt(meant.x, meant.y);
            SDL_Event down{};
            down.type = SDL_FINGERDOWN;
            down.tfinger.x = static_cast<float>(at.x / size.windowWidth);
            down.tfinger.y = static_cast<float>(at.y / size.windowHeight);
            SDL_Event click{};
            click.type = SDL_MOUSEBUTTONDOWN;
            click.button.button = SDL_BUTTON_LEFT;
            click.button.x = static_cast<Sint32>(at.x);
            click.button.y = static_cast<Sint32>(at.y);
            for (const SDL_Event& e : {down, click}) {
                PointerInput input;
                const auto pointer = input.read(e, size.windowWidth, size.windowHeight);
                ASSERT_TRUE(pointer);
                const render::Point got = fit.canvasAtPoint(pointer->x, pointer->y);
                // A mouse names whole pixels of the window: below half size one pixel covers
                // more than two canvas pixels, so only touch is held to one canvas pixel there.
                const double windowScale = std::min(size.windowWidth / 720.0, size.windowHeight / 1280.0);
                const double allowed = e.type == SDL_FINGERDOWN ? 1.0 : std::max(1.0, 0.5 / windowScale);
                EXPECT_LE(std::abs(got.x - meant.x), allowed)
                    << size.windowWidth << "x" << size.windowHeight << (e.type == SDL_FINGERDOWN ? " touch" : " mouse")
                    << " at canvas " << meant.x << "," << meant.y << ": got " << got.x << "," << got.y;
                EXPECT_LE(std::abs(got.y - meant.y), allowed)
                    << size.windowWidth << "x" << size.windowHeight << (e.type == SDL_FINGERDOWN ? " touch" : " mouse")
                    << " at canvas " << meant.x << "," << meant.y << ": got " << got.x << "," << got.y;
                if (e.type == SDL_FINGERDOWN) {
                    EXPECT_TRUE(got.x >= 0 && got.x < 720 && got.y >= 0 && got.y < 1280)
                        << "a touch on the corner is off the canvas: " << got.x << "," << got.y << " at "
                        << size.windowWidth << "x" << size.windowHeight;
                }
            }
        }
    }
}

}  // namespace
