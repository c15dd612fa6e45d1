// A triangle blended straight into a surface's pixels is the one SDL's software renderer blends
// for SDL_RenderGeometry: the same pixels (those on an edge by the same rule, so that two
// triangles sharing an edge cover it once) in the same colours, within a level or two of rounding.
#include "render/sdl_handles.h"
#include "render/triangle_blend.h"
#include "support/software_output.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

constexpr int kSide = 64;
constexpr std::uint32_t kGrey = 0x404040;

struct Surfaces {
    render::SurfacePtr bySdl{SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGB888)};
    render::SurfacePtr byUs{SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGB888)};
    render::RendererPtr sdl{SDL_CreateSoftwareRenderer(bySdl.get())};

    // Both draw the triangles (three corners each) within the clip; the pixels that differ by
    // more than two levels in a channel (SDL rounds its blend a little
    // differently).
    int differing(const std::vector<render::ColouredCorner>& corners, const SDL_Rect& clip)
    {
        SDL_FillRect(bySdl.get(), nullptr, kGrey);
        SDL_FillRect(byUs.get(), nullptr, kGrey);
        std::vector<SDL_Vertex> vertices;
        for (const render::ColouredCorner& c : corners)
            vertices.push_back({{static_cast<float>(c.x), static_cast<float>(c.y)}, c.colour, {0, 0}});
        SDL_RenderSetClipRect(sdl.get(), &clip);
        SDL_SetRenderDrawBlendMode(sdl.get(), SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(sdl.get(), nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
        SDL_RenderFlush(sdl.get());
        const render::SurfacePixels pixels(byUs.get());
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
            render::blendTriangle(pixels, corners[i], corners[i + 1], corners[i + 2], clip);
        int count = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x)
                count += !sdl_test::pixelOf(bySdl.get(), x, y).near(sdl_test::pixelOf(byUs.get(), x, y), 2);
        }
        return count;
    }
};

TEST(TriangleBlend, CoversAndColoursThePixelsSdlsSoftwareRendererDoes)
{
    Surfaces surfaces;
    ASSERT_TRUE(surfaces.sdl);
    const SDL_Rect whole{0, 0, kSide, kSide}, clip{3, 5, 50, 41};
    const SDL_Color red{220, 30, 30, 200}, faded{220, 30, 30, 0}, blue{20, 40, 230, 255}, green{10, 200, 60, 90};

    // A quad of the soft edge: two triangles sharing a slanted edge, solid on one side.
    EXPECT_EQ(surfaces.differing(
                  {{4, 4, red}, {40, 30, faded}, {41, 31, faded}, {4, 4, red}, {41, 31, faded}, {5, 3, red}}, whole),
              0);
    // Diagonals through pixel centres, either way round, and a flat one that covers nothing.
    EXPECT_EQ(surfaces.differing({{0, 0, blue},
                                  {20, 20, green},
                                  {0, 20, red},
                                  {0, 0, blue},
                                  {20, 0, green},
                                  {20, 20, red},
                                  {30, 30, blue},
                                  {40, 40, blue},
                                  {50, 50, blue}},
                                 whole),
              0);
    // Corners far outside the surface and the clip.
    EXPECT_EQ(surfaces.differing({{-3000, -20, red}, {60, 5000, green}, {2000, -4000, blue}}, clip), 0);

    std::mt19937 random(7);
    auto coordinate = [&] { return static_cast<double>(static_cast<int>(random() % 80) - 8); };
    auto channel = [&] { return static_cast<std::uint8_t>(random() % 256); };
    for (int i = 0; i < 300; ++i) {
        std::vector<render::ColouredCorner> corners;
        const SDL_Color one{channel(), channel(), channel(), channel()};
        for (int k = 0; k < 3; ++k) {
            // Every other triangle is one colour with alpha alone varying, as a soft edge is.
            SDL_Color c = i % 2 ? SDL_Color{one.r, one.g, one.b, channel()}
                                : SDL_Color{channel(), channel(), channel(), channel()};
            corners.push_back({coordinate(), coordinate(), c});
        }
        ASSERT_EQ(surfaces.differing(corners, i % 3 ? whole : clip), 0)
            << "triangle " << i << ": (" << corners[0].x << ", " << corners[0].y << ") (" << corners[1].x << ", "
            << corners[1].y << ") (" << corners[2].x << ", " << corners[2].y << ")";
    }
}

}  // namespace
