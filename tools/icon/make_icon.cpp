// Draws the game's icon - the old house on its hill under a night sky, one window lit - with the
// game's own renderer, and writes it as PNG in the sizes of the desktop's icon theme, or in those
// a web app's manifest asks for:
//   make_icon FONT OUT_DIR          writes OUT_DIR/NxN/apps/escape.png for each size
//   make_icon --page FONT OUT_DIR   writes OUT_DIR/icon-N.png for 192 and 512
// The house lies within the middle 80% of the square, so that the page's icons may be masked
// to any shape a phone's launcher gives them.
#include "engine/stage.h"
#include "render/screenshot.h"

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr double kSide = 256;  // the icon is drawn on a square canvas of this side
constexpr int kThemeSizes[] = {16, 32, 48, 64, 128, 256};
constexpr int kPageSizes[] = {192, 512};

artwork::Placement shape(artwork::Shape kind, artwork::Rect rect, std::uint32_t fill,
                         std::vector<artwork::Point> points = {})
{
    artwork::Placement p;
    p.kind = artwork::PlacementKind::Picture;
    p.rect = rect;
    p.look.shape = kind;
    p.look.fill = fill;
    p.look.points = std::move(points);
    return p;
}

artwork::Artwork iconArtwork()
{
    using artwork::Shape;
    artwork::Symbol icon;
    icon.name = "Icon";
    icon.frameCount = 1;
    // Square to the edges: the icon theme's PNGs are opaque here, and the desktop rounds them.
    auto sky = shape(Shape::Rect, {0, 0, kSide, kSide}, 0x0b1026);
    sky.look.gradient = artwork::Gradient{0x2c3e5c, artwork::GradientDirection::Down};
    icon.placements = {
        sky,
        shape(Shape::Ellipse, {170, 28, 44, 44}, 0xf2e6b8),  // the moon
        shape(Shape::Polygon, {0, 176, kSide, 80}, 0x1a2a1c,
              {{0, 0.35}, {0.5, 0}, {1, 0.3}, {1, 1}, {0, 1}}),                          // the hill
        shape(Shape::Rect, {72, 120, 112, 84}, 0x7a5c44),                                // the walls
        shape(Shape::Polygon, {56, 64, 144, 60}, 0x8b1a1a, {{0.5, 0}, {1, 1}, {0, 1}}),  // the roof
        shape(Shape::Rect, {90, 140, 26, 26}, 0xffd35c),                                 // the lit window
        shape(Shape::Rect, {140, 150, 26, 54}, 0x0d0b0a),                                // the door
    };
    icon.index();
    artwork::Artwork artwork;
    artwork.canvasWidth = kSide;
    artwork.canvasHeight = kSide;
    artwork.symbols.emplace(icon.name, std::move(icon));
    return artwork;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool page = argc == 4 && std::string(argv[1]) == "--page";
    if (argc != 3 && !page) {
        std::cerr << "usage: make_icon [--page] FONT OUT_DIR\n";
        return 2;
    }
    const std::string font = argv[argc - 2];
    const std::filesystem::path out = argv[argc - 1];
    try {
        engine::Stage stage(iconArtwork());
        stage.startRoot("Icon", true);
        if (page) {
            std::filesystem::create_directories(out);
            for (const int size : kPageSizes) {
                const std::string name = "icon-" + std::to_string(size) + ".png";
                render::writeScreenshot((out / name).string(), font, stage, {}, size, size);
            }
            return 0;
        }
        for (const int size : kThemeSizes) {
            const std::string folder = std::to_string(size) + "x" + std::to_string(size);
            const std::filesystem::path dir = out / folder / "apps";
            std::filesystem::create_directories(dir);
            render::writeScreenshot((dir / "escape.png").string(), font, stage, {}, size, size);
        }
    } catch (const std::exception& e) {
        std::cerr << "make_icon: " << e.what() << '\n';
        return 2;
    }
    return 0;
}
