// Ticks and one-shot timers on the stage's virtual clock.
#include "engine/stage.h"
#include "support/small_artwork.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using namespace engine;
using namespace artwork;
using namespace std::chrono_literals;

namespace {

struct ClockFixture : ::testing::Test {
    ClockFixture() : stage(testing_artwork::ArtworkBuilder().symbol("main", 1000).build())
    {
        root = stage.startRoot("main", true);
    }
    Stage stage;
    std::shared_ptr<Timeline> root;
};

TEST_F(ClockFixture, TickNFallsAtFloorOfNSecondsOverTheRate)
{
    stage.runTicks(1);
    EXPECT_EQ(stage.now(), 41'666us);
    stage.runTicks(23);
    EXPECT_EQ(stage.now(), 1s);
    EXPECT_EQ(root->frameNumber(), 25);
}

TEST_F(ClockFixture, TimeAfterTicksIsWhereRunningThemLeavesTheClockEvenBetweenTicks)
{
    stage.advanceTo(50ms);  // past tick 1, before tick 2
    for (const int count : {0, 1, 5, 23}) {
        const Micros expected = stage.timeAfterTicks(count);
        stage.runTicks(count);
        EXPECT_EQ(stage.now(), expected) << count << " ticks";
    }
    EXPECT_EQ(stage.now(), 1250ms) << "30 ticks in all, the first by the advance";
}

TEST_F(ClockFixture, TimersFireNeverSoonerEarliestFirstThenInArmedOrderAndBeforeATickAtTheSameTime)
{
    std::vector<std::string> fired;
    stage.setTimeout(3000ms, [&] { fired.push_back("a@" + std::to_string(root->frameNumber())); });
    stage.setTimeout(1000ms, [&] { fired.push_back("b"); });
    stage.setTimeout(3000ms, [&] { fired.push_back("c"); });
    stage.advanceTo(999'999us);
    EXPECT_TRUE(fired.empty());
    stage.advanceTo(2'999'999us);
    EXPECT_EQ(fired, (std::vector<std::string>{"b"}));
    // 3000 ms is exactly tick 72: both timers fire before that tick enters frame 73.
    stage.advanceTo(3s);
    EXPECT_EQ(fired, (std::vector<std::string>{"b", "a@72", "c"}));
    EXPECT_EQ(root->frameNumber(), 73);
    EXPECT_EQ(stage.pendingTimers(), 0u) << "fired timers are dropped";
}

TEST_F(ClockFixture, ATimerArmedByATimerWithNoDelayFiresInTheSameStep)
{
    int fired = 0;
    stage.setTimeout(10ms, [&] {
        ++fired;
        stage.setTimeout(0ms, [&] { ++fired; });
    });
    stage.advanceTo(10ms);
    EXPECT_EQ(fired, 2);
}

TEST_F(ClockFixture, ACancelledTimerNeverFiresAndTheOthersKeepTheirTimes)
{
    std::vector<std::string> fired;
    const TimerId a = stage.setTimeout(1000ms, [&] { fired.push_back("a"); });
    const TimerId b = stage.setTimeout(1000ms, [&] { fired.push_back("b"); });
    // Cancelled from inside another timer due at the same time: it still never fires.
    stage.setTimeout(500ms, [&] { stage.clearTimeout(b); });
    stage.clearTimeout(a);
    stage.clearTimeout(a);  // a second cancel changes nothing
    const TimerId c = stage.setTimeout(2000ms, [&] { fired.push_back("c"); });
    stage.advanceTo(3s);
    EXPECT_EQ(fired, (std::vector<std::string>{"c"}));
    stage.clearTimeout(c);  // fired already: nothing to drop
    EXPECT_EQ(stage.pendingTimers(), 0u);
    EXPECT_EQ(stage.timersArmed(), 4u);
    EXPECT_EQ(stage.timersFired(), 2u);
    EXPECT_EQ(stage.timersCancelled(), 2u);
}

}  // namespace

// What a real-time front end asks before it sleeps: does a tick change anything, and when is
// the next timer due.
TEST(StageIdle, PlayingIsAnyTimelineInAnyRootsTreeAndTimersTellTheirDueTime)
{
    using namespace testing_artwork;
    Stage stage(ArtworkBuilder().symbol("spin", 4).symbol("main", 10, {clip("c", "spin", 1, 10)}).build());
    auto root = stage.startRoot("main", false);  // detached roots tick too
    EXPECT_TRUE(stage.anyPlaying());
    root->hold();
    EXPECT_TRUE(stage.anyPlaying()) << "the nested clip still plays";
    std::static_pointer_cast<Timeline>(root->control("c"))->hold();
    EXPECT_FALSE(stage.anyPlaying());

    EXPECT_EQ(stage.nextTimerDue(), std::nullopt);
    stage.advanceTo(5ms);
    stage.setTimeout(20ms, [] {});
    stage.setTimeout(7ms, [] {});
    EXPECT_EQ(stage.nextTimerDue(), std::optional<Micros>(12ms));
}
