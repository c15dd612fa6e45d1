// Whether the door check is bound to the main scene, seen through the engine: the trace cannot
// tell, since it only ever acts on playBut10, which only the door shows.
#include "game/play_session.h"

#include <gtest/gtest.h>

namespace {

struct GameFixture : ::testing::Test {
    GameFixture() : session(options()) {}
    static game::GameOptions options()
    {
        game::GameOptions o;
        o.artworkPath = ESCAPE_ARTWORK_PATH;
        return o;
    }
    void click(const char* name)
    {
        auto control = session.stage().findShown(name);
        ASSERT_TRUE(control) << name << " is not shown on frame " << session.scene().frameNumber();
        session.tap(control, session.stage().now());
    }
    void type(const char* text)
    {
        auto field = std::dynamic_pointer_cast<engine::TextField>(session.stage().findShown("txtPas10"));
        ASSERT_TRUE(field);
        session.setText(*field, text, session.stage().now());
    }
    bool doorCheckBound() { return session.scene().sceneClickHandlers().contains("_click10"); }
    void toDoor()
    {
        session.scene().holdAt(348);
        click("q650_btn");
    }
    game::PlaySession session;
};

TEST_F(GameFixture, TheDoorCheckStaysBoundAfterLeavingAndGoesOnceTheDoorOpens)
{
    toDoor();
    EXPECT_TRUE(doorCheckBound());
    click("q651_btn");
    EXPECT_TRUE(doorCheckBound()) << "left by q651_btn";
    toDoor();
    session.key(engine::Key::Back, session.stage().now());
    EXPECT_TRUE(doorCheckBound()) << "left by the Back key";
    toDoor();
    type("316907");
    click("playBut10");
    EXPECT_EQ(session.scene().frameNumber(), 350);
    EXPECT_FALSE(doorCheckBound()) << "unbound once the code matched";
}

}  // namespace
