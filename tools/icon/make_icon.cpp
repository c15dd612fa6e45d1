// Draws the game's icon - the old house on its hill under a night sky, one window lit - with the
// game's own renderer, and writes it in the sizes of the desktop's icon theme, on a rounded square
// as PNG with alpha (transparent outside the square) and as the SVG it is drawn from, or in those
// a web app's manifest asks for, opaque to the edges:
//   make_icon FONT OUT_DIR          writes OUT_DIR/NxN/apps/escape.png for each size and
//                                   OUT_DIR/scalable/apps/escape.svg
//   make_icon --page FONT OUT_DIR   writes OUT_DIR/icon-N.png for 192 and 512
// The house lies within the middle 80% of the square, so that the page's icons may be masked
// to any shape a phone's launcher gives them.
#include "engine/stage.h"
#include "icon_svg.h"
#include "render/png_file.h"
#include "render/screenshot.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr double kSide = 256;  // the icon is drawn on a square canvas of this side
constexpr int kThemeSizes[] = {16, 32, 48, 64, 128, 256};
constexpr int kPageSizes[] = {192, 512};
// The hill's top, in the middle and at its two ends.
constexpr double kHillTop = 160, kHillLeft = 190, kHillRight = 186;

// Where the square stands within the canvas, and how round its corners are: the theme's icon
// stands a little inside, as themed icons do; the page's fills the canvas, for the launcher's mask.
struct Square {
    double margin = 0, corner = 0;
};
constexpr Square kThemeSquare{8, 32};
constexpr Square kPageSquare{0, 0};

artwork::Placement shape(std::string name, artwork::Shape kind, artwork::Rect rect, std::uint32_t fill,
                         std::vector<artwork::Point> points = {})
{
    artwork::Placement p;
    p.name = std::move(name);
    p.kind = artwork::PlacementKind::Picture;
    p.rect = rect;
    p.look.shape = kind;
    p.look.fill = fill;
    p.look.points = std::move(points);
    return p;
}

artwork::Symbol iconSymbol(const Square& square)
{
    using artwork::Shape;
    const double inner = kSide - 2 * square.margin;
    const Shape outline = square.corner > 0 ? Shape::RoundRect : Shape::Rect;
    artwork::Symbol symbol;
    symbol.name = "Icon";
    symbol.frameCount = 1;
    auto sky = shape("sky", outline, {square.margin, square.margin, inner, inner}, 0x0b1026);
    sky.look.radius = square.corner;
    sky.look.gradient = artwork::Gradient{0x2c3e5c, artwork::GradientDirection::Down};
    symbol.placements = {sky, shape("moon", Shape::Ellipse, {170, 28, 44, 44}, 0xf2e6b8)};
    // A rounded square's ground is a rounded rect just tall enough for its bottom corners; the
    // hill over it reaches down past the ground's top corners and hides them.
    const double groundTop = kSide - square.margin - 2 * square.corner;
    if (square.corner > 0) {
        auto ground = shape("ground", outline, {square.margin, groundTop, inner, 2 * square.corner}, 0x1a2a1c);
        ground.look.radius = square.corner;
        symbol.placements.push_back(ground);
    }
    const double hillHeight = groundTop + square.corner - kHillTop;
    symbol.placements.insert(symbol.placements.end(),
                             {shape("hill", Shape::Polygon, {square.margin, kHillTop, inner, hillHeight}, 0x1a2a1c,
                                    {{0, (kHillLeft - kHillTop) / hillHeight},
                                     {0.5, 0},
                                     {1, (kHillRight - kHillTop) / hillHeight},
                                     {1, 1},
                                     {0, 1}}),
                              shape("walls", Shape::Rect, {72, 120, 112, 84}, 0x7a5c44),
                              shape("roof", Shape::Polygon, {56, 64, 144, 60}, 0x8b1a1a, {{0.5, 0}, {1, 1}, {0, 1}}),
                              shape("lit window", Shape::Rect, {90, 140, 26, 26}, 0xffd35c),
                              shape("door", Shape::Rect, {140, 150, 26, 54}, 0x0d0b0a)});
    return symbol;
}

// The icon over a backing of one colour that fills the canvas.
artwork::Artwork iconOver(const Square& square, std::uint32_t backing)
{
    artwork::Symbol symbol = iconSymbol(square);
    symbol.placements.insert(symbol.placements.begin(),
                             shape("backing", artwork::Shape::Rect, {0, 0, kSide, kSide}, backing));
    symbol.index();
    artwork::Artwork artwork;
    artwork.canvasWidth = kSide;
    artwork.canvasHeight = kSide;
    artwork.symbols.emplace(symbol.name, std::move(symbol));
    return artwork;
}

// The renderer draws opaque pixels; the icon's own alpha is what lets a backing through. Drawn
// over black a pixel is a*C, over white a*C + (1 - a)*255: the two give a and C.
std::vector<std::uint8_t> withAlpha(const std::vector<std::uint8_t>& overBlack,
                                    const std::vector<std::uint8_t>& overWhite)
{
    std::vector<std::uint8_t> rgba(overBlack.size() / 3 * 4);
    for (std::size_t i = 0, o = 0; i < overBlack.size(); i += 3, o += 4) {
        int through = 0;  // how much of the backing shows, 0 to 3 * 255
        for (int c = 0; c < 3; ++c)
            through += overWhite[i + c] - overBlack[i + c];
        const int alpha = std::clamp(255 - (through + 1) / 3, 0, 255);
        for (int c = 0; c < 3; ++c)
            rgba[o + c] =
                alpha ? static_cast<std::uint8_t>(std::min(255, (overBlack[i + c] * 255 + alpha / 2) / alpha)) : 0;
        rgba[o + 3] = static_cast<std::uint8_t>(alpha);
    }
    return rgba;
}

}  // namespace

int main(int argc, char** argv)
{
    constexpr const char* kUsage =
        "usage: make_icon [--page] FONT OUT_DIR\n"
        "Draws the game's icon into OUT_DIR: the desktop theme's sizes and an SVG, or with --page the\n"
        "page's PNG icons.\n";
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::cout << kUsage;
        return 0;
    }
    const bool page = argc == 4 && std::string(argv[1]) == "--page";
    if (argc != 3 && !page) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string font = argv[argc - 2];
    const std::filesystem::path out = argv[argc - 1];
    try {
        if (page) {
            engine::Stage stage(iconOver(kPageSquare, 0x000000));
            stage.startRoot("Icon", true);
            std::filesystem::create_directories(out);
            for (const int size : kPageSizes) {
                const std::string name = "icon-" + std::to_string(size) + ".png";
                render::writeScreenshot((out / name).string(), font, stage, {}, size, size);
            }
            return 0;
        }
        engine::Stage overBlack(iconOver(kThemeSquare, 0x000000)), overWhite(iconOver(kThemeSquare, 0xffffff));
        overBlack.startRoot("Icon", true);
        overWhite.startRoot("Icon", true);
        render::Screenshooter black(font), white(font);
        for (const int size : kThemeSizes) {
            const std::filesystem::path dir = out / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
            std::filesystem::create_directories(dir);
            const auto& onBlack = black.draw(overBlack.artwork(), overBlack.displayList(), nullptr, {}, size, size);
            const auto& onWhite = white.draw(overWhite.artwork(), overWhite.displayList(), nullptr, {}, size, size);
            render::writeRgbaPng((dir / "escape.png").string(), size, size, withAlpha(onBlack, onWhite).data());
        }
        const std::filesystem::path scalable = out / "scalable" / "apps";
        std::filesystem::create_directories(scalable);
        std::ofstream svg(scalable / "escape.svg", std::ios::binary);
        svg << icon::svgOf(iconSymbol(kThemeSquare), kSide);
        if (!svg.flush())
            throw std::runtime_error("cannot write " + (scalable / "escape.svg").string());
    } catch (const std::exception& e) {
        std::cerr << "make_icon: " << e.what() << '\n';
        return 2;
    }
    return 0;
}
