// The prop behaviour through the engine: a press holds the timeline that contains the prop,
// whether that is the main scene or a clip inside it, and acts on pointer down.
#include "engine/stage.h"
#include "props/prop_clip.h"
#include "props/prop_table.h"
#include "support/small_artwork.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace artwork;
using testing_artwork::ArtworkBuilder;
using testing_artwork::button;
using testing_artwork::clip;

namespace {

// Prop 70 (end frame 26) stands in the scene on frames 1..40, and inside a looping box clip.
struct PropFixture : ::testing::Test {
    PropFixture() : stage(artwork())
    {
        props::registerPropClasses(stage);
        scene = stage.startRoot("scene", true);
        box = std::dynamic_pointer_cast<Timeline>(scene->control("box"));
    }
    static Artwork artwork()
    {
        const std::string prop70 = "Символ100_278";
        const std::string prop71 = "Символ101_281";
        return ArtworkBuilder()
            .symbol("scene", 40, {clip("prop70", prop70, 1, 40), clip("box", "box", 1, 40)})
            .symbol("box", 8, {clip("prop71", prop71, 1, 8)})
            .symbol(prop70, 26, {button("w70_btn", 1, 26)})
            .symbol(prop71, 98, {button("w71_btn", 1, 98)})
            .build();
    }
    std::shared_ptr<Timeline> prop(const std::shared_ptr<Timeline>& holder, const char* name)
    {
        return std::dynamic_pointer_cast<Timeline>(holder->control(name));
    }
    Stage stage;
    std::shared_ptr<Timeline> scene;
    std::shared_ptr<Timeline> box;
};

TEST_F(PropFixture, APressHoldsTheClipThatContainsThePropAndNotTheMainScene)
{
    ASSERT_TRUE(box);
    stage.runTicks(3);
    auto inBox = prop(box, "prop71");
    stage.press(*inBox->control("w71_btn"));
    EXPECT_TRUE(box->isHeld());
    EXPECT_EQ(box->frameNumber(), 4);
    EXPECT_FALSE(scene->isHeld()) << "the main scene plays on";
    EXPECT_EQ(inBox->frameNumber(), 2);
    EXPECT_FALSE(inBox->isHeld());
}

TEST_F(PropFixture, APressActsOnPointerDownAndAReleaseOffTheButtonDoesNotUndoIt)
{
    auto p = prop(scene, "prop70");
    EXPECT_EQ(p->frameNumber(), 1);
    EXPECT_TRUE(p->isHeld()) << "idle";
    stage.press(*p->control("w70_btn"));
    stage.release(nullptr);
    EXPECT_TRUE(scene->isHeld());
    stage.runTicks(30);
    EXPECT_EQ(p->frameNumber(), 26);
    EXPECT_TRUE(p->isHeld()) << "held on its end frame";
    EXPECT_EQ(scene->frameNumber(), 1) << "the prop never makes its container play again";
}

}  // namespace
