// The window's game clock: whole milliseconds of real time, standing still in the background,
// making up at most a second after a stall.
#include "frontends/window/game_clock.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace sdlfront;
using namespace std::chrono_literals;

namespace {

constexpr RealTime kStart = 50'000ms;  // SDL's time when the game starts

TEST(GameClock, RunsWithRealTimeInWholeMillisecondsAndNeverBack)
{
    GameClock clock(kStart);
    EXPECT_EQ(clock.gameTimeAt(kStart), 0us);
    EXPECT_EQ(clock.gameTimeAt(kStart + 900ms), 900ms) << "a late frame within a second is made up in full";
    EXPECT_EQ(clock.gameTimeAt(kStart + 800ms), 900ms) << "an older event time does not move the clock back";
    // Tick 1 falls at 41666 us: the stage gets there when the clock reaches 42 ms.
    EXPECT_EQ(clock.realTimeWhen(41'666us), kStart + 42ms);
    EXPECT_EQ(clock.realTimeWhen(42ms), kStart + 42ms);
}

TEST(GameClock, AStallIsMadeUpForOneSecondAndTheRestDroppedWithoutDriftAfter)
{
    GameClock clock(kStart);
    EXPECT_EQ(clock.gameTimeAt(kStart + 100ms), 100ms);
    EXPECT_EQ(clock.gameTimeAt(kStart + 5100ms), 1'100ms) << "five seconds late: one second made up";
    EXPECT_EQ(clock.gameTimeAt(kStart + 5150ms), 1'150ms) << "then on with real time";
    EXPECT_EQ(clock.realTimeWhen(1'200ms), kStart + 5200ms);
}

TEST(GameClock, StandsStillWhilePausedAndGoesOnFromThereAfter)
{
    GameClock clock(kStart);
    clock.gameTimeAt(kStart + 1000ms);
    clock.pause(kStart + 1000ms);
    EXPECT_TRUE(clock.paused());
    EXPECT_EQ(clock.gameTimeAt(kStart + 60'000ms), 1'000ms);
    clock.resume(kStart + 90'000ms);
    EXPECT_FALSE(clock.paused());
    EXPECT_EQ(clock.gameTimeAt(kStart + 90'500ms), 1'500ms) << "the time away is not made up, nor a stall";
}

}  // namespace
