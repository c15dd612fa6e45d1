// Each shape of the artwork model drawn through the renderer, read back pixel by pixel.
#include "support/software_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using sdl_test::Rgb;
using sdl_test::SoftwareOutput;

namespace {

// Full red leaves green and blue at zero, so a wrong blend shows up in three channels at once when
// compared with the black background.
constexpr std::uint32_t kRed = 0xff0000;
const Rgb kBlack{0, 0, 0};

// Sets only the shape and the fill, leaving the other fields at their defaults. The helpers below
// take a look by value and return it changed, so calls can be nested inside a table row.
artwork::Look look(artwork::Shape shape, std::uint32_t fill = kRed)
{
    artwork::Look l;
    l.shape = shape;
    l.fill = fill;
    return l;
}

// Points are fractions of the item's rect, while the width is in canvas units: in the rect {10,
// 10, 80, 80} the point (0.4, 0.6) lands at (42, 58).
artwork::Look withPoints(artwork::Look l, std::vector<artwork::Point> points, double width = 0)
{
    l.points = std::move(points);
    l.width = width;
    return l;
}

artwork::Look withRadius(artwork::Look l, double radius)
{
    l.radius = radius;
    return l;
}

artwork::Look withGradient(artwork::Look l, std::uint32_t to, artwork::GradientDirection direction)
{
    l.gradient = artwork::Gradient{to, direction};
    return l;
}

// A whole-numbered pixel stands for its centre, half a pixel further right and down, which matters
// when choosing samples near an edge.
struct Pixel {
    int x, y;
};

// One row of the table below. Either list may be empty: a look with no shape has no inside to
// name.
struct ShapeCase {
    const char* name;
    artwork::Look look;
    artwork::Rect rect;
    std::vector<Pixel> inside;   // painted in the fill
    std::vector<Pixel> outside;  // left black
};

TEST(Shapes, EachShapeFillsItsInsideAndLeavesItsOutside)
{
    using artwork::Shape;
    // Samples on curves and slants keep clear of the softened edge, so each is fully in or out.
    // With radius 20 the corner's circle is centred at (30, 30): pixel (20, 20) is about 13 from
    // it and painted, pixel (11, 11) about 26 and black. For the bent line, at x = 50 the band
    // runs from about y = 3.3 at the sharpest possible tip to about 16.7 below the bend, so 11 is
    // in while 2 and 20 are out.
    const ShapeCase cases[] = {
        // Edges on whole pixels stay sharp: the first and last pixel in, their neighbours out.
        {"rect",
         look(Shape::Rect),
         {10, 10, 50, 30},
         {{10, 10}, {59, 39}, {35, 25}},
         {{9, 10}, {10, 9}, {60, 25}, {35, 40}}},
        {"roundRect with a radius",
         withRadius(look(Shape::RoundRect), 20),
         {10, 10, 80, 80},
         {{50, 50}, {11, 50}, {50, 11}, {20, 20}},
         {{11, 11}, {88, 88}, {12, 87}}},
        // Without a radius: a quarter of the shorter side, 10 here.
        {"roundRect without one", look(Shape::RoundRect), {10, 10, 80, 40}, {{14, 20}, {50, 12}}, {{11, 11}, {88, 48}}},
        {"ellipse",
         look(Shape::Ellipse),
         {10, 30, 80, 40},
         {{50, 50}, {12, 50}, {87, 50}, {50, 32}},
         {{12, 32}, {50, 28}, {50, 71}, {87, 68}}},
        {"concave polygon (an L)",
         withPoints(look(Shape::Polygon), {{0, 0}, {0.4, 0}, {0.4, 0.6}, {1, 0.6}, {1, 1}, {0, 1}}),
         {10, 10, 80, 80},
         {{20, 20}, {80, 80}, {20, 80}, {40, 60}},
         {{70, 30}, {45, 15}, {85, 55}}},
        // Width 8 along y = x: 2.8 px off the middle is in, 4.9 px off is out; the ends are flat.
        {"line",
         withPoints(look(Shape::Line), {{0, 0}, {1, 1}}, 8),
         {10, 10, 80, 80},
         {{50, 50}, {20, 20}, {52, 48}, {12, 12}},
         {{54, 47}, {60, 40}, {7, 7}, {93, 93}}},
        {"line with a bend",
         withPoints(look(Shape::Line), {{0, 1}, {0.5, 0}, {1, 1}}, 6),
         {10, 10, 80, 80},
         {{50, 11}, {30, 50}, {70, 50}},
         {{50, 20}, {50, 2}, {20, 20}}},
        {"none", look(Shape::None), {10, 10, 80, 80}, {}, {{50, 50}}},
    };
    for (const ShapeCase& c : cases) {
        // A new output for each case keeps one shape's paint from counting for the next. Canvas
        // and output are the same size, so the table's rects are in pixels.
        SoftwareOutput output(100, 100, {100, 100});
        output.draw({{c.rect, c.look, 1.0}});
        for (const Pixel p : c.inside)
            EXPECT_TRUE(output.pixel(p.x, p.y).near(Rgb::of(kRed), 2))
                << c.name << " at (" << p.x << ", " << p.y << "): expected the fill, got " << output.pixel(p.x, p.y);
        for (const Pixel p : c.outside)
            EXPECT_TRUE(output.pixel(p.x, p.y).near(kBlack, 2))
                << c.name << " at (" << p.x << ", " << p.y << "): expected nothing, got " << output.pixel(p.x, p.y);
    }
}

TEST(Shapes, ACurvedEdgeIsSmoothedOverAPixelOrSo)
{
    SoftwareOutput output(100, 100, {100, 100});
    output.draw({{{10, 10, 80, 80}, look(artwork::Shape::Ellipse, 0xffffff), 1.0}});
    // Along the diagonal from the centre out, brightness falls from full to none within two
    // pixels, through shades between.
    int partial = 0;
    // The ellipse is a circle of radius 40 about (50, 50), and each step moves 1.41 pixels along
    // the diagonal. Step 28 is 38.9 from the centre and step 29 is 40.3, so the edge falls between
    // them and only one or two samples may be shaded.
    for (int i = 0; i < 40; ++i) {
        const int b = output.pixel(50 - i, 50 - i).brightness();
        if (b > 5 && b < 250)
            ++partial;
    }
    EXPECT_GE(partial, 1) << "no shades between fill and background on the curve";
    EXPECT_LE(partial, 2) << "the edge is blurred over more than two pixels";
}

TEST(Shapes, AGradientBlendsFromTheFillToItsEndColourAlongItsDirection)
{
    using artwork::GradientDirection;
    for (const GradientDirection direction : {GradientDirection::Down, GradientDirection::Right}) {
        const bool down = direction == GradientDirection::Down;
        SoftwareOutput output(100, 100, {100, 100});
        output.draw({{{0, 0, 100, 100}, withGradient(look(artwork::Shape::Rect, 0x000000), 0xffffff, direction), 1.0}});
        // Reads the middle column or row, so the same checks serve both directions.
        auto along = [&](int i) { return (down ? output.pixel(50, i) : output.pixel(i, 50)).brightness(); };
        // Pixel centres never reach the ends of the blend: the first is at 0.5 of 100, about level
        // 1, and the last at 99.5, about level 254, hence limits instead of exact values.
        EXPECT_LT(along(0), 8) << (down ? "down" : "right") << ": the start is the fill";
        EXPECT_GT(along(99), 247) << (down ? "down" : "right") << ": the end is the gradient's colour";
        EXPECT_NEAR(along(50), 128, 6) << (down ? "down" : "right") << ": halfway is half of each";
        for (int i = 1; i < 100; ++i)
            ASSERT_GE(along(i), along(i - 1)) << (down ? "down" : "right") << " at " << i;
        // Across the direction it does not change.
        EXPECT_EQ(down ? output.pixel(10, 30).brightness() : output.pixel(30, 10).brightness(),
                  down ? output.pixel(90, 30).brightness() : output.pixel(30, 90).brightness());
    }
}

TEST(Shapes, OpacityBlendsAShapeWithWhatLiesBelow)
{
    SoftwareOutput output(100, 100, {100, 100});
    // Items are painted in list order, so the white must come first. Red at 0.5 over white keeps
    // red at 255 and halves green and blue to 127.5, hence 128. The item with opacity 0 must not
    // alter its half by even one level.
    output.draw({{{0, 0, 100, 100}, look(artwork::Shape::Rect, 0xffffff), 1.0},
                 {{0, 0, 50, 100}, look(artwork::Shape::Rect, kRed), 0.5},
                 {{50, 0, 50, 100}, look(artwork::Shape::Rect, kRed), 0.0}});
    EXPECT_TRUE(output.pixel(25, 50).near({255, 128, 128}, 3)) << "half red over white, got " << output.pixel(25, 50);
    EXPECT_TRUE(output.pixel(75, 50).near({255, 255, 255}, 0))
        << "opacity 0 draws nothing, got " << output.pixel(75, 50);
}

}  // namespace
