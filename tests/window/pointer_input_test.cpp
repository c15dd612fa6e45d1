// Mouse and fingers as the one pointer the game follows.
#include "frontends/window/pointer_input.h"

#include <gtest/gtest.h>

using namespace sdlfront;

namespace {

constexpr int kWidth = 360, kHeight = 640;  // the window, in its own coordinates

// Left at 0, `which` stands for an ordinary mouse; passing SDL_TOUCH_MOUSEID marks the event as
// one SDL made from a touch.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT)
{
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Unlike the mouse's whole units, x and y here run from 0 to 1 across the window. The touch device
// is the same for all, so only the id tells two fingers apart.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(PointerInput, TheLeftButtonPressesAndLiftsAtTheMiddleOfTheUnitItNames)
{
    PointerInput input;
    auto down = input.read(mouse(SDL_MOUSEBUTTONDOWN, 10, 20), kWidth, kHeight);
    ASSERT_TRUE(down);
    EXPECT_TRUE(down->down);
    // Unit 10 spans 10 to 11, so its middle is 10.5.
    EXPECT_DOUBLE_EQ(down->x, 10.5);
    EXPECT_DOUBLE_EQ(down->y, 20.5);
    // The left button is still held here, and the refused right press must not disturb its lift
    // below.
    EXPECT_FALSE(input.read(mouse(SDL_MOUSEBUTTONDOWN, 10, 20, 0, SDL_BUTTON_RIGHT), kWidth, kHeight));
    auto up = input.read(mouse(SDL_MOUSEBUTTONUP, 100, 200), kWidth, kHeight);
    ASSERT_TRUE(up);
    EXPECT_FALSE(up->down);
    EXPECT_FALSE(input.read(mouse(SDL_MOUSEBUTTONUP, 100, 200), kWidth, kHeight)) << "lifted once only";
}

TEST(PointerInput, ATapIsOnePressAndOneLiftThoughSdlAlsoSendsItAsTheMouse)
{
    PointerInput input;
    int presses = 0, lifts = 0;
    // Both kinds name one place: 0.25 * 360 = 90 and 0.5 * 640 = 320. A mouse copy let through
    // would raise the counts to 2 and give 90.5 by the middle-of-unit rule.
    const SDL_Event tap[] = {
        finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f), mouse(SDL_MOUSEBUTTONDOWN, 90, 320, SDL_TOUCH_MOUSEID),
        finger(SDL_FINGERUP, 7, 0.25f, 0.5f), mouse(SDL_MOUSEBUTTONUP, 90, 320, SDL_TOUCH_MOUSEID)};
    for (const SDL_Event& e : tap) {
        if (auto p = input.read(e, kWidth, kHeight)) {
            (p->down ? presses : lifts)++;
            EXPECT_DOUBLE_EQ(p->x, 90) << "finger positions are fractions of the window";
            EXPECT_DOUBLE_EQ(p->y, 320);
        }
    }
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(lifts, 1);
}

TEST(PointerInput, ASecondFingerOrTheMouseWhileAFingerIsDownIsIgnored)
{
    PointerInput input;
    ASSERT_TRUE(input.read(finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), kWidth, kHeight));
    EXPECT_FALSE(input.read(finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f), kWidth, kHeight));
    EXPECT_FALSE(input.read(mouse(SDL_MOUSEBUTTONDOWN, 5, 5), kWidth, kHeight));
    // The lift of a finger that was never followed must not end the first finger's press.
    EXPECT_FALSE(input.read(finger(SDL_FINGERUP, 2, 0.9f, 0.9f), kWidth, kHeight));
    // The lift is matched by finger id, not by place: this finger has moved since it pressed.
    auto up = input.read(finger(SDL_FINGERUP, 1, 0.2f, 0.2f), kWidth, kHeight);
    ASSERT_TRUE(up);
    EXPECT_FALSE(up->down);
    EXPECT_TRUE(input.read(finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f), kWidth, kHeight)) << "free again after the lift";
}

}  // namespace
