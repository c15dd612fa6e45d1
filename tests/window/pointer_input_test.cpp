// Mouse and fingers as the one pointer the game follows.
#include "frontends/window/pointer_input.h"

#include <gtest/gtest.h>

using namespace sdlfront;

namespace {

// Both axes scale by two (720 / 360 and 1280 / 640), so a result left in window units cannot pass
// for output pixels.
constexpr ViewSize kHighDpi{360, 640, 720, 1280};  // the output has two pixels per window unit

// The default `which` of 0 is an ordinary mouse; passing SDL_TOUCH_MOUSEID makes the event one
// that SDL derived from a touch.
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

// Positions are fractions from 0 to 1, and the touch device is the same each time, so fingers
// differ by id alone.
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

TEST(PointerInput, TheLeftButtonPressesAndLiftsAtTheMiddleOfItsPixelInOutputPixels)
{
    PointerInput input;
    // Half a unit is added before scaling: (10 + 0.5) * 2 = 21 and (20 + 0.5) * 2 = 41.
    auto down = input.read(mouse(SDL_MOUSEBUTTONDOWN, 10, 20), kHighDpi);
    ASSERT_TRUE(down);
    EXPECT_TRUE(down->down);
    EXPECT_DOUBLE_EQ(down->x, 21);
    EXPECT_DOUBLE_EQ(down->y, 41);
    EXPECT_FALSE(input.read(mouse(SDL_MOUSEBUTTONDOWN, 10, 20, 0, SDL_BUTTON_RIGHT), kHighDpi));
    auto up = input.read(mouse(SDL_MOUSEBUTTONUP, 100, 200), kHighDpi);
    ASSERT_TRUE(up);
    EXPECT_FALSE(up->down);
    EXPECT_FALSE(input.read(mouse(SDL_MOUSEBUTTONUP, 100, 200), kHighDpi)) << "lifted once only";
}

TEST(PointerInput, ATapIsOnePressAndOneLiftThoughSdlAlsoSendsItAsTheMouse)
{
    PointerInput input;
    int presses = 0, lifts = 0;
    // The finger lands at 0.25 * 720 = 180 and 0.5 * 1280 = 640. The mouse copies would come out
    // at 181 and 641, so one let through breaks the position checks as well as the counts.
    const SDL_Event tap[] = {
        finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f), mouse(SDL_MOUSEBUTTONDOWN, 90, 320, SDL_TOUCH_MOUSEID),
        finger(SDL_FINGERUP, 7, 0.25f, 0.5f), mouse(SDL_MOUSEBUTTONUP, 90, 320, SDL_TOUCH_MOUSEID)};
    for (const SDL_Event& e : tap) {
        if (auto p = input.read(e, kHighDpi)) {
            (p->down ? presses : lifts)++;
            EXPECT_DOUBLE_EQ(p->x, 180) << "finger positions are fractions of the output";
            EXPECT_DOUBLE_EQ(p->y, 640);
        }
    }
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(lifts, 1);
}

TEST(PointerInput, ASecondFingerOrTheMouseWhileAFingerIsDownIsIgnored)
{
    // One PointerInput takes the whole sequence, because it remembers which finger holds the
    // pointer.
    PointerInput input;
    ASSERT_TRUE(input.read(finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), kHighDpi));
    EXPECT_FALSE(input.read(finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f), kHighDpi));
    EXPECT_FALSE(input.read(mouse(SDL_MOUSEBUTTONDOWN, 5, 5), kHighDpi));
    // The ignored finger's lift must not end the first finger's press, or the lift read next would
    // yield nothing.
    EXPECT_FALSE(input.read(finger(SDL_FINGERUP, 2, 0.9f, 0.9f), kHighDpi));
    auto up = input.read(finger(SDL_FINGERUP, 1, 0.2f, 0.2f), kHighDpi);
    ASSERT_TRUE(up);
    EXPECT_FALSE(up->down);
    EXPECT_TRUE(input.read(finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f), kHighDpi)) << "free again after the lift";
}

}  // namespace
