// Labels and text fields drawn through the renderer: centred, wrapped, at the output's own
// resolution, and a focused field's caret.
#include "support/small_artwork.h"
#include "support/software_output.h"

#include "engine/stage.h"
#include "render/text_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

using sdl_test::inkOf;
using sdl_test::SoftwareOutput;

namespace {

// A look without a shape paints nothing but its text, so on the black background the measured ink
// is the glyphs alone. White ink makes the brightest pixel a direct reading of the opacity.
components::OverlayItem label(artwork::Rect rect, std::string text, double opacity = 1.0)
{
    artwork::Look look;
    look.shape = artwork::Shape::None;
    look.ink = 0xffffff;
    look.label = std::move(text);
    look.fontSize = 32;
    return {rect, look, opacity};
}

TEST(Labels, ALabelIsCentredOnItsRect)
{
    SoftwareOutput output(400, 400, {400, 400});
    // The rect's centre is (50 + 150, 100 + 50) = (200, 150). The vertical tolerance is wider
    // because "Hello" has no descenders, so its ink does not sit in the middle of its line.
    output.draw({label({50, 100, 300, 100}, "Hello")});
    const auto ink = inkOf(output);
    ASSERT_TRUE(ink.any()) << "nothing drawn";
    EXPECT_NEAR(ink.centreX(), 200, 2) << ink;
    EXPECT_NEAR(ink.centreY(), 150, 6) << ink;
    EXPECT_GT(ink.brightest, 240) << ink;
}

TEST(Labels, ALongLabelIsWrappedToItsRectsWidth)
{
    SoftwareOutput output(400, 400, {400, 400});
    // The rect covers columns 150 to 249, and ink.right is the last inked column. At font size 32,
    // ink at least 128 high cannot come from a single line.
    output.draw({label({150, 20, 100, 360}, "one two three four five six seven eight nine ten")});
    const auto ink = inkOf(output);
    ASSERT_TRUE(ink.any()) << "nothing drawn";
    EXPECT_GE(ink.left, 150) << ink;
    EXPECT_LE(ink.right, 249) << ink;
    EXPECT_GE(ink.height(), 4 * 32) << "expected several lines: " << ink;
    EXPECT_NEAR(ink.centreX(), 200, 3) << ink;

    // A word wider than the rect is cut between its characters rather than spilling out.
    SoftwareOutput narrow(400, 400, {400, 400});
    narrow.draw({label({170, 20, 60, 360}, "316907316907")});
    const auto cut = inkOf(narrow);
    EXPECT_GE(cut.left, 170) << cut;
    EXPECT_LE(cut.right, 229) << cut;
}

TEST(Labels, TextIsDrawnAtTheOutputsResolutionAndFadesWithItsOpacity)
{
    // Both outputs show the same 400 x 400 canvas, but the second has two pixels per unit. Ink is
    // measured in output pixels, so its size must double, give or take rounding of the glyphs.
    SoftwareOutput once(400, 400, {400, 400}), twice(800, 800, {400, 400});
    once.draw({label({50, 100, 300, 100}, "Hello")});
    twice.draw({label({50, 100, 300, 100}, "Hello")});
    const auto small = inkOf(once), large = inkOf(twice);
    EXPECT_NEAR(large.width(), 2 * small.width(), 3) << small << " / " << large;
    EXPECT_NEAR(large.height(), 2 * small.height(), 3) << small << " / " << large;

    SoftwareOutput faded(400, 400, {400, 400});
    // White at half opacity over black is 127.5, so the brightest pixel should be near 128.
    faded.draw({label({50, 100, 300, 100}, "Hello", 0.5)});
    EXPECT_NEAR(inkOf(faded).brightest, 128, 6) << inkOf(faded);
}

// A clip shows only what its symbol places; its label names it for the terminal.
TEST(Labels, AClipsOwnLabelIsNotDrawnButWhatItPlacesIs)
{
    // The clip fills the canvas, so its label, if drawn, would be centred near (200, 200). The
    // picture starts at (300, 300), so any ink left of or above that gives the label away.
    auto clip = testing_artwork::place("figure", artwork::PlacementKind::Clip, 1, 1, "Figure");
    clip.rect = {0, 0, 400, 400};
    clip.look.shape = artwork::Shape::None;
    clip.look.ink = 0xffffff;
    clip.look.label = "Face it";
    auto inside = testing_artwork::place("", artwork::PlacementKind::Picture, 1, 1);
    inside.rect = {300, 300, 50, 50};
    inside.look.fill = 0xffffff;
    engine::Stage stage(
        testing_artwork::ArtworkBuilder().symbol("Root", 1, {clip}).symbol("Figure", 1, {inside}).build());
    // The root has to be started before the display list is read, since that is what puts the
    // placements on the stage.
    stage.startRoot("Root", true);

    SoftwareOutput output(400, 400, {400, 400});
    output.draw({}, stage.displayList(), nullptr);
    const auto ink = inkOf(output);
    ASSERT_TRUE(ink.any()) << "the picture inside was not drawn";
    EXPECT_GE(ink.left, 300) << "only the picture inside, no label: " << ink;
    EXPECT_GE(ink.top, 300) << "only the picture inside, no label: " << ink;
}

// Puts a text field and a button on a real stage, so that focus moves by pressing, as in play, and
// the caret follows from the stage's own state. Both controls are filled with black, so the ink
// measured is only text, hint or caret.
class TextFieldDrawing : public testing::Test {
protected:
    TextFieldDrawing()
    {
        auto field = testing_artwork::place("field", artwork::PlacementKind::TextField, 1, 1);
        // Centred at (20 + 180, 160 + 40) = (200, 200), the point the tests expect text and caret
        // to be centred on.
        field.rect = {20, 160, 360, 80};
        field.look.fill = 0x000000;
        field.look.ink = 0xffffff;
        field.look.fontSize = 40;
        field.look.label = "code";
        auto other = testing_artwork::button("elsewhere", 1, 1);
        other.rect = {0, 0, 10, 10};
        other.look.fill = 0x000000;
        stage_ = std::make_unique<engine::Stage>(
            testing_artwork::ArtworkBuilder().symbol("Root", 1, {field, other}).build());
        stage_->startRoot("Root", true);
        // Taken from the running stage, so text inserted through this pointer is what the next
        // display list shows.
        field_ = std::dynamic_pointer_cast<engine::TextField>(stage_->findShown("field"));
    }

    // Takes the list and the focus afresh on every call, so a press or typed text shows at once.
    // Tests call it repeatedly on one output and count on each draw replacing the picture before
    // it.
    sdl_test::Ink drawn(SoftwareOutput& output)
    {
        output.draw({}, stage_->displayList(), stage_->focusedField());
        return inkOf(output);
    }

    std::unique_ptr<engine::Stage> stage_;
    std::shared_ptr<engine::TextField> field_;
};

TEST_F(TextFieldDrawing, AnEmptyFieldShowsItsLabelFaintlyUntilItHasTheCaret)
{
    SoftwareOutput output(400, 400, {400, 400});
    const auto hint = drawn(output);
    ASSERT_TRUE(hint.any()) << "no hint drawn";
    EXPECT_NEAR(hint.brightest, 128, 8) << "the hint is drawn at half strength: " << hint;

    // Focus alone swaps the hint for the caret; the field's text is still empty.
    stage_->press(*field_);
    ASSERT_EQ(stage_->focusedField(), field_.get());
    const auto caret = drawn(output);
    ASSERT_TRUE(caret.any()) << "no caret drawn";
    EXPECT_LE(caret.width(), 4) << "only the caret, no hint: " << caret;
    EXPECT_NEAR(caret.centreX(), 200, 3) << "an empty field's caret stands in its middle: " << caret;
    EXPECT_NEAR(caret.centreY(), 200, 4) << caret;
    EXPECT_GE(caret.height(), 40) << "as tall as a line: " << caret;
}

TEST_F(TextFieldDrawing, TypedTextIsShownWithTheCaretAfterItWhileFocused)
{
    SoftwareOutput output(400, 400, {400, 400});
    // Inserting text needs no focus, which lets the same text be measured first without the caret
    // and then with it.
    field_->insertText("3169");
    const auto unfocused = drawn(output);
    EXPECT_GT(unfocused.brightest, 240) << "typed text at full strength: " << unfocused;
    EXPECT_NEAR(unfocused.centreX(), 200, 2) << unfocused;

    stage_->press(*field_);
    const auto focused = drawn(output);
    // An unchanged left edge shows that the caret is added after the text without pushing it aside
    // or centring it anew.
    EXPECT_EQ(focused.left, unfocused.left) << focused << " / " << unfocused;
    EXPECT_GE(focused.right, unfocused.right + 2) << "the caret after the text: " << focused << " / " << unfocused;

    // A one-line field too narrow for its text shows the end of it, where the caret is.
    field_->insertText(std::string(40, '7'));
    // Forty more digits at font size 40 are far wider than the field's 360 units, so the ink must
    // stay within 20 to 380.
    const auto overflow = drawn(output);
    EXPECT_GE(overflow.left, 20) << overflow;
    EXPECT_LE(overflow.right, 380) << overflow;

    // Pressing elsewhere takes the caret away.
    stage_->press(*stage_->findShown("elsewhere"));
    // The caret was the rightmost ink, so the right edge has to move left once it goes.
    EXPECT_LT(drawn(output).right, overflow.right) << "the caret is gone";
}

// Text far longer than a rect shows costs what the rect shows: a one-line text is fitted by a
// search (measuring it a character at a time would not end here), and a wrapped one is laid out
// only as far as the rect's lines, however long or however large the rect is.
TEST(TextBlocks, HugeTextIsLaidOutOnlyAsFarAsTheRectShows)
{
    using render::TextCache;
    using render::TextFlow;
    SoftwareOutput output(100, 100, {100, 100});
    TextCache cache(output.target(), ESCAPE_FONT_PATH);
    // Half a million one-letter words, a million characters with a place to break after each
    // letter.
    std::string words;
    for (int i = 0; i < 500000; ++i)
        words += "a ";
    // A mostLines of 0 means the limit is worked out from the rect's height and the block's line
    // height, which is known only after layout.
    struct Case {
        const char* what;
        std::string text;
        int pixelSize, width, height;
        TextFlow flow;
        int mostLines;
    };
    const Case cases[] = {
        {"200 000 digits on one line", std::string(200000, '7') + "1", 12, 300, 20, TextFlow::OneLine, 1},
        {"a million characters wrapped in a small rect", words, 12, 100, 50, TextFlow::Wrapped, 0},
        {"one word of a million characters", std::string(1000000, '7'), 12, 100, 50, TextFlow::Wrapped, 0},
        {"a rect wider and taller than any output", words, 200, 1000000, 1000000, TextFlow::Wrapped, 0},
    };
    for (const Case& c : cases) {
        const render::TextBlock& block = cache.block(c.text, c.pixelSize, 0xffffff, c.width, c.height, c.flow);
        // Must stop the test on failure, because the line height is a divisor just below.
        ASSERT_GT(block.lineHeight, 0) << c.what;
        const int lines = block.height / block.lineHeight;
        EXPECT_TRUE(block.texture) << c.what;
        EXPECT_GE(lines, 1) << c.what;
        // The extra line allows for one cut off by the rect's bottom: at a line height of 15, a
        // rect 50 high holds 50 / 15 = 3 whole lines and part of a fourth.
        EXPECT_LE(lines, c.mostLines ? c.mostLines : c.height / block.lineHeight + 1) << c.what;
        EXPECT_LE(block.width, std::min(c.width, TextCache::kMostSide)) << c.what;
        // Widened to 64 bits before multiplying, so that an oversized block fails the check
        // instead of overflowing an int.
        EXPECT_LE(std::int64_t{block.width} * block.height, TextCache::kMostPixels) << c.what;
    }
}

}  // namespace
