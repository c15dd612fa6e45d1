// The prop behaviour through the platform: a press holds the timeline that contains the prop,
// whether that is the main scene or a clip inside it, and acts on pointer down.
#include "platform/stage.h"
#include "props/prop_clip.h"
#include "props/prop_table.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

Placement placed(std::string name, PlacementKind kind, int first, int last, std::string symbol = "")
{
    Placement p;
    p.name = std::move(name);
    p.kind = kind;
    p.firstFrame = first;
    p.lastFrame = last;
    p.symbol = std::move(symbol);
    p.rect = {0, 0, 120, 120};
    return p;
}

Symbol symbol(std::string name, int frames, std::vector<Placement> placements)
{
    Symbol s{std::move(name), frames, std::move(placements), {}};
    s.index();
    return s;
}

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
        Artwork a;
        a.symbols["scene"] = symbol("scene", 40, {placed("prop70", PlacementKind::Clip, 1, 40, prop70),
                                                  placed("box", PlacementKind::Clip, 1, 40, "box")});
        a.symbols["box"] = symbol("box", 8, {placed("prop71", PlacementKind::Clip, 1, 8, prop71)});
        a.symbols[prop70] = symbol(prop70, 26, {placed("w70_btn", PlacementKind::Button, 1, 26)});
        a.symbols[prop71] = symbol(prop71, 98, {placed("w71_btn", PlacementKind::Button, 1, 98)});
        return a;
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
