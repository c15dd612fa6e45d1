// No two neighbouring locations look alike, judged as a player sees them: each location is
// drawn by the game's renderer (in software, at a quarter of the canvas's size), and two
// locations that a button leads between must differ clearly in most of their pixels.
#include "artwork/artwork_loader.h"
#include "engine/stage.h"
#include "scene/location_table.h"
#include "support/software_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <sstream>
#include <vector>

namespace {

constexpr int kWidth = 180, kHeight = 320;  // a quarter of the canvas each way
constexpr int kClearlyDifferent = 32;       // apart in RGB, out of 441 from black to white
// Neighbours share their title plaque, their mat and often their doorways' shapes; what makes
// a place is its walls, floor and light, which fill more than this share of the view.
constexpr double kLeastDifferentShare = 0.4;

using Pixels = std::vector<sdl_test::Rgb>;

// Every location as drawn: the main scene held on the location's frame, nothing pressed.
std::map<int, Pixels> drawnLocations()
{
    const artwork::Artwork artwork = artwork::loadArtworkFile(ESCAPE_ARTWORK_PATH);
    engine::Stage stage(artwork);
    auto scene = stage.startRoot("Символ1_1", true);
    sdl_test::SoftwareOutput output(kWidth, kHeight, {artwork.canvasWidth, artwork.canvasHeight});
    std::map<int, Pixels> drawn;
    for (const scene::HeldFrame& location : scene::locationTable()) {
        scene->holdAt(location.frame);
        output.draw({}, stage.displayList());
        Pixels& pixels = drawn[location.frame];
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x)
                pixels.push_back(output.pixel(x, y));
        }
    }
    return drawn;
}

double differentShare(const Pixels& a, const Pixels& b)
{
    std::size_t different = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int dr = a[i].r - b[i].r, dg = a[i].g - b[i].g, db = a[i].b - b[i].b;
        different += dr * dr + dg * dg + db * db > kClearlyDifferent * kClearlyDifferent;
    }
    return static_cast<double>(different) / static_cast<double>(a.size());
}

TEST(NeighbouringViews, DifferInMostOfTheirPixels)
{
    const auto drawn = drawnLocations();
    double least = 1;
    std::ostringstream closest;
    for (const scene::HeldFrame& location : scene::locationTable()) {
        for (const scene::Binding& binding : location.bindings) {
            const auto other = drawn.find(binding.target);
            if (other == drawn.end() || binding.target < location.frame)
                continue;  // not a location, or a pair already compared
            const double share = differentShare(drawn.at(location.frame), other->second);
            EXPECT_GE(share, kLeastDifferentShare) << "locations " << location.frame << " and " << binding.target
                                                   << " differ in only " << share * 100 << "% of their pixels";
            if (share < least) {
                least = share;
                closest.str("");
                closest << location.frame << " and " << binding.target;
            }
        }
    }
    std::cout << "the most alike neighbours, " << closest.str() << ", differ in " << least * 100
              << "% of their pixels\n";
}

}  // namespace
