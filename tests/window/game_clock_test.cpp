// The window's game clock: whole milliseconds of real time, standing still in the background,
// making up at most a second after a stall.
#include "frontends/window/game_clock.h"

#include <gtest/gtest.h>

using namespace sdlfront;

namespace {

constexpr std::uint64_t kStart = 50'000;  // SDL's milliseconds when the game starts

TEST(GameClock, RunsWithRealTimeInWholeMillisecondsAndNeverBack)
{
    GameClock clock(kStart);
    EXPECT_EQ(clock.gameTimeAt(kStart), 0);
    EXPECT_EQ(clock.gameTimeAt(kStart + 900), 900'000) << "a late frame within a second is made up in full";
    EXPECT_EQ(clock.gameTimeAt(kStart + 800), 900'000) << "an older event time does not move the clock back";
    // Tick 1 falls at 41666 us: the stage gets there when the clock reaches 42 ms.
    EXPECT_EQ(clock.realMsWhen(41'666), kStart + 42);
    EXPECT_EQ(clock.realMsWhen(42'000), kStart + 42);
}

TEST(GameClock, AStallIsMadeUpForOneSecondAndTheRestDroppedWithoutDriftAfter)
{
    GameClock clock(kStart);
    EXPECT_EQ(clock.gameTimeAt(kStart + 100), 100'000);
    EXPECT_EQ(clock.gameTimeAt(kStart + 5100), 1'100'000) << "five seconds late: one second made up";
    EXPECT_EQ(clock.gameTimeAt(kStart + 5150), 1'150'000) << "then on with real time";
    EXPECT_EQ(clock.realMsWhen(1'200'000), kStart + 5200);
}

TEST(GameClock, StandsStillWhilePausedAndGoesOnFromThereAfter)
{
    GameClock clock(kStart);
    clock.gameTimeAt(kStart + 1000);
    clock.pause(kStart + 1000);
    EXPECT_TRUE(clock.paused());
    EXPECT_EQ(clock.gameTimeAt(kStart + 60'000), 1'000'000);
    clock.resume(kStart + 90'000);
    EXPECT_FALSE(clock.paused());
    EXPECT_EQ(clock.gameTimeAt(kStart + 90'500), 1'500'000) << "the time away is not made up, nor a stall";
}

}  // namespace
