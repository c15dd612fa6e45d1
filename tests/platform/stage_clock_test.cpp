// Ticks and one-shot timers on the stage's virtual clock.
#include "platform/stage.h"
#include "support/small_artwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

struct ClockFixture : ::testing::Test {
    ClockFixture() : stage(testing_artwork::ArtworkBuilder().symbol("main", 1000).build())
    {
        // The main scene starts on frame 1 and has 1000 frames, far more than the 72 ticks of the
        // longest run here, so its frame number is the ticks run plus one.
        root = stage.startRoot("main", true);
    }
    Stage stage;
    std::shared_ptr<Timeline> root;
};

TEST_F(ClockFixture, TickNFallsAtFloorOfNTimesAMillionOverTheRate)
{
    // At 24 ticks a second tick 1 is due at 1000000 / 24 = 41666.67 microseconds, cut to 41666.
    // The cut must not add up: tick 24 falls at 1000000, not at 24 * 41666 = 999984.
    stage.runTicks(1);
    EXPECT_EQ(stage.now(), 41666);
    stage.runTicks(23);
    EXPECT_EQ(stage.now(), 1000000);
    EXPECT_EQ(root->frameNumber(), 25);
}

TEST_F(ClockFixture, TimersFireNeverSoonerEarliestFirstThenInArmedOrderAndBeforeATickAtTheSameTime)
{
    std::vector<std::string> fired;
    stage.setTimeout(3000, [&] { fired.push_back("a@" + std::to_string(root->frameNumber())); });
    stage.setTimeout(1000, [&] { fired.push_back("b"); });
    stage.setTimeout(3000, [&] { fired.push_back("c"); });
    // Timeouts are in milliseconds and the clock in microseconds, so this is one microsecond short
    // of the 1000 ms timer.
    stage.advanceTo(999999);
    EXPECT_TRUE(fired.empty());
    stage.advanceTo(2999999);
    EXPECT_EQ(fired, (std::vector<std::string>{"b"}));
    // 3000 ms is exactly tick 72: both timers fire before that tick enters frame 73.
    stage.advanceTo(3000000);
    EXPECT_EQ(fired, (std::vector<std::string>{"b", "a@72", "c"}));
    EXPECT_EQ(root->frameNumber(), 73);
    EXPECT_EQ(stage.pendingTimers(), 0u) << "fired timers are dropped";
}

TEST_F(ClockFixture, ATimerArmedByATimerWithNoDelayFiresInTheSameStep)
{
    int fired = 0;
    stage.setTimeout(10, [&] {
        ++fired;
        // Due at 10000 as well, so the one advanceTo below must look for due timers again after
        // each that fires.
        stage.setTimeout(0, [&] { ++fired; });
    });
    stage.advanceTo(10000);
    EXPECT_EQ(fired, 2);
}

}  // namespace
