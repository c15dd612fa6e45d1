// Less motion for a player who asks for it: the title's storm held still is drawn the same at
// every tick, through its whole loop with the lightning, while the game plays on as before.
#include "game/play_session.h"
#include "game/scenery.h"
#include "support/session_steps.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <tuple>
#include <vector>

namespace {

using Drawn = std::vector<std::tuple<const artwork::Placement*, double, double, double, double, double>>;

Drawn drawn(const game::PlaySession& session)
{
    Drawn out;
    for (const engine::DisplayItem& item : session.stage().displayList())
        out.emplace_back(item.placement, item.rect.x, item.rect.y, item.rect.w, item.rect.h, item.opacity);
    return out;
}

struct Played {
    std::set<Drawn> looks;  // the title's pictures, one for each different frame
    bool onlyScenery = true;
    bool anyPlaying = false;
    std::string trace;
};

Played playTitle(bool still)
{
    Played played;
    std::ostringstream trace;
    game::TraceWriter writer([&trace](const std::string& line) { trace << line << '\n'; });
    game::GameOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    options.trace = &writer;
    game::PlaySession session(options);
    testing_support::playSteps(session, "tick\n");
    // Longer than the storm's loop of 3 s, lightning and all.
    for (int tick = 0; tick < 4 * 24; ++tick) {
        if (still)
            game::holdSceneryStill(session.scene());
        played.looks.insert(drawn(session));
        played.onlyScenery = played.onlyScenery && game::onlySceneryPlays(session.scene());
        played.anyPlaying = played.anyPlaying || session.stage().anyPlaying();
        session.advanceTo(session.stage().nextTickTime());
    }
    testing_support::playSteps(session, "click q_btn\ntick 60\n");
    EXPECT_FALSE(game::onlySceneryPlays(session.scene()) && session.stage().anyPlaying());
    played.trace = trace.str();
    return played;
}

TEST(StillScenery, TheTitlesStormHeldStillIsDrawnTheSameAtEveryTickAndTheGamePlaysOnAsBefore)
{
    const Played moving = playTitle(false);
    const Played still = playTitle(true);
    EXPECT_GT(moving.looks.size(), 24u) << "the storm should move on the title";
    EXPECT_TRUE(moving.onlyScenery) << "on the title only the storm should move";
    EXPECT_EQ(still.looks.size(), 1u) << "held still, the storm should be drawn the same at every tick";
    EXPECT_FALSE(still.anyPlaying) << "held still, nothing on the title should play";
    EXPECT_EQ(still.trace, moving.trace);
}

// The lightning is a flash wherever it strikes: over the title in its storm, and once in the
// intro. Nothing else on the way to the first location is.
TEST(StillScenery, TheLightningOfTheTitleAndOfTheIntroAreTheFlashesThatLessMotionLeavesOut)
{
    game::GameOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    game::PlaySession session(options);
    std::vector<int> flashFrames;  // of the main scene, at the ticks that show a flash
    const auto look = [&] {
        for (const engine::DisplayItem& item : session.stage().displayList()) {
            if (game::isFlash(item, session.stage().artwork())) {
                flashFrames.push_back(session.scene().frameNumber());
                return;
            }
        }
    };
    testing_support::playSteps(session, "tick\n");
    for (int tick = 0; tick < 3 * 24; ++tick, session.advanceTo(session.stage().nextTickTime()))
        look();
    const std::size_t onTheTitle = flashFrames.size();
    testing_support::tapShown(session, "q_btn");
    for (int tick = 0; tick < 60; ++tick, session.advanceTo(session.stage().nextTickTime()))
        look();
    EXPECT_GE(onTheTitle, 2u) << "the title's lightning should flash once a loop";
    EXPECT_LE(onTheTitle, 6u) << "a flash lasts a quarter of a second at most";
    EXPECT_GT(flashFrames.size(), onTheTitle) << "the intro's lightning should be a flash";
    for (std::size_t i = onTheTitle; i < flashFrames.size(); ++i)
        EXPECT_LT(flashFrames[i], 20) << "a flash late in the intro, at frame " << flashFrames[i];
}

// With less motion the intro shows no flash, and its rain stands still, each drop at the middle of
// its fall.
TEST(StillScenery, WithLessMotionTheIntroHasNoFlashAndItsRainStandsStill)
{
    game::GameOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    game::PlaySession session(options);
    testing_support::playSteps(session, "tick\nclick q_btn\n");
    std::set<std::pair<double, double>> rainAt;  // where the intro's drops are drawn
    bool flashed = false;
    for (int tick = 0; tick < 40; ++tick, session.advanceTo(session.stage().nextTickTime())) {
        engine::DisplayList shown = session.stage().displayList();
        game::leaveOutMotion(shown, session.stage().artwork());
        for (const engine::DisplayItem& item : shown) {
            flashed = flashed || game::isFlash(item, session.stage().artwork());
            if (item.isPicture() && item.placement->look.shape == artwork::Shape::Line && item.placement->to)
                rainAt.insert({item.rect.x, item.rect.y});
        }
    }
    EXPECT_FALSE(flashed);
    EXPECT_FALSE(rainAt.empty()) << "the intro should show its rain";
    EXPECT_LE(rainAt.size(), 10u) << "ten drops standing still, the same in each stretch of rain";
}

}  // namespace
