// A frame that shows what the last one showed is not drawn again; any change is.
#include "support/small_artwork.h"
#include "support/software_output.h"

#include "engine/stage.h"
#include "render/text_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using sdl_test::SoftwareOutput;

namespace {

// Calls the renderer twice after each change: the first call must draw, and the second must not,
// which shows that the change was taken in and is not reported again.
TEST(UnchangedFrame, IsNotDrawnAgainWhileEveryChangeIs)
{
    auto field = testing_artwork::place("field", artwork::PlacementKind::TextField, 1, 3);
    auto moving = testing_artwork::place("", artwork::PlacementKind::Picture, 1, 3);
    // An end rect makes the picture a tween over the root's three frames, so a single tick is
    // enough to move it.
    moving.to = artwork::Rect{40, 10, 100, 100};
    engine::Stage stage(testing_artwork::ArtworkBuilder().symbol("Root", 3, {field, moving}).build());
    stage.startRoot("Root", true);
    const auto control = std::dynamic_pointer_cast<engine::TextField>(stage.findShown("field"));

    SoftwareOutput output(100, 100, {100, 100});
    auto& renderer = output.renderer();
    std::vector<components::OverlayItem> overlays;
    // Captures by reference and asks the stage anew each time, so every change made below reaches
    // the renderer.
    auto draws = [&] { return renderer.drawIfChanged(stage.displayList(), stage.focusedField(), overlays); };

    EXPECT_TRUE(draws()) << "the first frame";
    EXPECT_FALSE(draws()) << "nothing changed";
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The order matters, as changes build on one another: the fade alters the overlay added just
    // before it, and back() on an empty vector would be undefined.
    const Change changes[] = {
        {"a tween moved a picture", [&] { stage.runTicks(1); }},
        {"text was typed", [&] { control->insertText("1"); }},
        {"the field took the caret", [&] { stage.press(*control); }},
        {"an overlay appeared",
         [&] {
             overlays.push_back({{0, 0, 10, 10}, {}, 1.0});
         }},
        {"the overlay faded", [&] { overlays.back().opacity = 0.5; }},
        {"the window asked for a redraw", [&] { renderer.redrawNext(); }},
        {"the textures were lost", [&] { renderer.forgetTextures(); }},
    };
    for (const Change& change : changes) {
        change.make();
        EXPECT_TRUE(draws()) << change.what << ": expected a new frame";
        EXPECT_FALSE(draws()) << change.what << ", then nothing: expected no new frame";
    }
}

TEST(TextCache, KeepsABoundedNumberOfTextures)
{
    SoftwareOutput output(100, 100, {100, 100});
    render::TextCache cache(output.target(), ESCAPE_FONT_PATH);
    // Every text is different, so each call needs a block of its own and the last 50 go beyond the
    // limit.
    for (std::size_t i = 0; i < render::TextCache::kMostBlocks + 50; ++i)
        cache.block("label " + std::to_string(i), 20, 0xffffff, 200, 100, render::TextFlow::Wrapped);
    // Equality also shows that making room does not empty the cache.
    EXPECT_EQ(cache.size(), render::TextCache::kMostBlocks);
    EXPECT_TRUE(cache.block("label 300", 20, 0xffffff, 200, 100, render::TextFlow::Wrapped).texture)
        << "the most recent ones are kept";
}

TEST(Renderer, AMissingFontIsNamedInTheError)
{
    SoftwareOutput output(100, 100, {100, 100});
    try {
        // The font is opened during construction, so the error comes before anything is drawn.
        // FAIL is reached only if the constructor returns.
        render::Renderer renderer(output.target(), "/nonexistent/font.ttf", {100, 100});
        FAIL() << "expected std::runtime_error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/font.ttf"), std::string::npos) << e.what();
    }
}

}  // namespace
