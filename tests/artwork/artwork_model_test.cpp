/*
 * Checks how artwork placements move over their frames, how a symbol looks up what stands on a
 * frame, how a corner radius is derived and how symbols are found by name. The values are built in
 * memory, with no artwork file read. The symbol tests set the frame count and placements, then
 * call index(), and only then ask onFrame() for a frame.
 */
#include "artwork/artwork.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using artwork::Placement;
using artwork::Rect;

Placement tweened(int first, int last)
{
    Placement p;
    p.firstFrame = first;
    p.lastFrame = last;
    p.rect = {0, 100, 10, 20};
    p.to = Rect{40, 0, 30, 20};
    p.alphaFrom = 0.0;
    p.alphaTo = 1.0;
    return p;
}

TEST(PlacementTween, RunsLinearlyFromFirstToLastFrameAndStaysAtTheEnds)
{
    const Placement p = tweened(3, 7);
    EXPECT_EQ(p.rectAt(3), (Rect{0, 100, 10, 20}));
    // Frames 3 to 7 make four steps, so frame 4 is a quarter of the way: x is 0 + 40/4 = 10, y is
    // 100 - 100/4 = 75, width is 10 + 20/4 = 15.
    EXPECT_EQ(p.rectAt(4), (Rect{10, 75, 15, 20}));
    EXPECT_EQ(p.rectAt(7), (Rect{40, 0, 30, 20}));
    EXPECT_DOUBLE_EQ(p.alphaAt(5), 0.5);
    EXPECT_DOUBLE_EQ(p.alphaAt(7), 1.0);
    // Outside its span a placement keeps the nearer end instead of running on.
    EXPECT_EQ(p.rectAt(1), p.rectAt(3));
    EXPECT_EQ(p.rectAt(9), p.rectAt(7));
    EXPECT_DOUBLE_EQ(p.alphaAt(9), 1.0);
}

TEST(PlacementTween, OneFrameSpanShowsItsFirstRectAndNoTweenKeepsTheRect)
{
    // First and last frame are equal, so there is no length to divide by; the start values must
    // win over the end ones.
    EXPECT_EQ(tweened(5, 5).rectAt(5), (Rect{0, 100, 10, 20}));
    EXPECT_DOUBLE_EQ(tweened(5, 5).alphaAt(5), 0.0);

    Placement still = tweened(1, 9);
    still.to.reset();
    EXPECT_EQ(still.rectAt(6), still.rect);
}

TEST(SymbolIndex, ListsThePlacementsOfEachFrameInPaintOrder)
{
    artwork::Symbol symbol;
    symbol.frameCount = 4;
    symbol.placements = {tweened(1, 4), tweened(2, 2), tweened(2, 3)};
    symbol.index();
    using List = std::vector<std::size_t>;
    EXPECT_EQ(symbol.onFrame(1), (List{0}));
    EXPECT_EQ(symbol.onFrame(2), (List{0, 1, 2}));
    EXPECT_EQ(symbol.onFrame(3), (List{0, 2}));
    EXPECT_EQ(symbol.onFrame(4), (List{0}));
    // Frames count from 1 to frameCount, so both 0 and 5 are refused rather than answered with an
    // empty list.
    EXPECT_THROW(symbol.onFrame(0), std::out_of_range);
    EXPECT_THROW(symbol.onFrame(5), std::out_of_range);
}

TEST(SymbolIndex, HoldsARunOfFramesOnceHoweverLongItIs)
{
    artwork::Symbol symbol;
    symbol.frameCount = 100000;
    symbol.placements = {tweened(1, 100000), tweened(50000, 99999)};
    symbol.index();
    using List = std::vector<std::size_t>;
    // A run ends only where the set of placements changes, so storage follows the number of
    // changes, not the 100000 frames.
    EXPECT_EQ(symbol.runs.size(), 3u) << "frames 1-49999, 50000-99999 and 100000";
    EXPECT_EQ(symbol.onFrame(49999), (List{0}));
    EXPECT_EQ(symbol.onFrame(50000), (List{0, 1}));
    EXPECT_EQ(symbol.onFrame(99999), (List{0, 1}));
    EXPECT_EQ(symbol.onFrame(100000), (List{0}));

    artwork::Symbol empty;
    empty.frameCount = 100000;
    empty.index();
    EXPECT_EQ(empty.runs.size(), 1u);
    EXPECT_EQ(empty.onFrame(77777), List{});
}

TEST(LookCornerRadius, IsItsRadiusOrAQuarterOfTheShorterSideAndNeverMoreThanHalfOfIt)
{
    artwork::Look look;
    look.shape = artwork::Shape::RoundRect;
    EXPECT_DOUBLE_EQ(look.cornerRadius({0, 0, 200, 80}), 20);
    look.radius = 12;
    EXPECT_DOUBLE_EQ(look.cornerRadius({0, 0, 200, 80}), 12);
    // A radius of 0 means square corners and must stay distinct from an unset one, which gave 80/4
    // = 20 above.
    look.radius = 0;
    EXPECT_DOUBLE_EQ(look.cornerRadius({0, 0, 200, 80}), 0);
    look.radius = 60;
    EXPECT_DOUBLE_EQ(look.cornerRadius({0, 0, 200, 80}), 40);
}

TEST(ArtworkFind, FindsSymbolsByExactName)
{
    artwork::Artwork artwork;
    artwork.symbols["Символ1_1"].name = "Символ1_1";
    ASSERT_NE(artwork.find("Символ1_1"), nullptr);
    EXPECT_EQ(artwork.find("Символ1_1")->name, "Символ1_1");
    EXPECT_EQ(artwork.find("Символ1"), nullptr);
}

}  // namespace
