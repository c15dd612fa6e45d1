// Whether the door check is bound to the main scene, seen through the platform: the trace cannot
// tell, since it only ever acts on playBut10, which only the door shows.
#include "game/game.h"

#include <gtest/gtest.h>

namespace {

struct GameFixture : ::testing::Test {
    GameFixture() : game(options()) {}
    static game::GameOptions options()
    {
        game::GameOptions o;
        o.artworkPath = ESCAPE_ARTWORK_PATH;
        return o;
    }
    void click(const char* name)
    {
        auto control = game.stage().findShown(name);
        ASSERT_TRUE(control) << name << " is not shown on frame " << game.scene().frameNumber();
        game.stage().click(*control);
    }
    void type(const char* text)
    {
        auto field = std::dynamic_pointer_cast<engine::TextField>(game.stage().findShown("txtPas10"));
        ASSERT_TRUE(field);
        field->setText(text);
    }
    bool doorCheckBound() { return game.scene().sceneClickHandlers().contains("_click10"); }
    void toDoor()
    {
        game.scene().holdAt(348);
        click("q650_btn");
    }
    game::Game game;
};

TEST_F(GameFixture, TheDoorCheckStaysBoundAfterLeavingAndGoesOnceTheDoorOpens)
{
    toDoor();
    EXPECT_TRUE(doorCheckBound());
    click("q651_btn");
    EXPECT_TRUE(doorCheckBound()) << "left by q651_btn";
    toDoor();
    game.stage().keyDown(engine::Key::Back);
    EXPECT_TRUE(doorCheckBound()) << "left by the Back key";
    toDoor();
    type("316907");
    click("playBut10");
    EXPECT_EQ(game.scene().frameNumber(), 350);
    EXPECT_FALSE(doorCheckBound()) << "unbound once the code matched";
}

}  // namespace
