// The focus that keys move over the screen's controls, on the shipped game: reading order, going
// round, following a change of screen, and giving way to the pointer.
#include "game/key_focus.h"
#include "game/play_session.h"
#include "scene/story_frames.h"
#include "support/journey.h"
#include "support/session_steps.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class KeyFocusTest : public testing::Test {
protected:
    KeyFocusTest()
    {
        game::GameOptions options;
        options.artworkPath = ESCAPE_ARTWORK_PATH;
        session_ = std::make_unique<game::PlaySession>(options);
    }
    engine::Stage& stage() { return session_->stage(); }

    void play(const std::string& steps) { testing_support::playSteps(*session_, steps); }
    static std::string nameOf(const game::KeyFocus::Target& target)
    {
        if (target.over)
            return "over " + std::to_string(*target.over);
        return target.control ? target.control->name() : "(none)";
    }
    Names order(const game::KeyFocus::Over& over = {})
    {
        Names names;
        for (const auto& target : game::KeyFocus::reachable(stage(), over))
            names.push_back(nameOf(target));
        return names;
    }
    std::string on(const game::KeyFocus::Over& over = {}) { return nameOf(focus_.current(stage(), over)); }

    std::unique_ptr<game::PlaySession> session_;
    game::KeyFocus focus_;
};

TEST_F(KeyFocusTest, ControlsAreReachedRowByRowFromTheTopEachRowFromTheLeft)
{
    play(script_test::kToFirstLocation + "click q8_btn\n");  // the hallway
    // The gallery's sign high on the left, the passage in the middle, stairs and landing side by
    // side, the jar (a prop's button, not its clip) below, the way back at the bottom.
    EXPECT_EQ(order(), (Names{"q6_btn", "q4_btn", "q3_btn", "q5_btn", "w5_btn", "q10_btn"}));
}

TEST_F(KeyFocusTest, TheRingPassesOverWhatDoesNothingWhenTapped)
{
    play("tick\n");
    EXPECT_EQ(order(), (Names{"q_btn"})) << "the title's storm is only a picture";
    // Three seconds to choose: the ring goes only between the figure and the way out, never to
    // the countdown above them.
    play(script_test::kToDoor);
    auto field = std::dynamic_pointer_cast<engine::TextField>(stage().findShown(std::string(scene::kDoorField)));
    ASSERT_TRUE(field);
    session_->setText(*field, std::string(scene::kDoorCode), stage().now());
    play("click " + std::string(scene::kDoorButton) + "\nclick q661_btn\n");
    EXPECT_EQ(order(), (Names{"vrag", "vrag2"}));
}

TEST_F(KeyFocusTest, KeysGoRoundBothWaysAndTheFocusFollowsTheScreen)
{
    play("tick\n");
    EXPECT_EQ(on(), "(none)") << "nothing is shown before the first key";
    focus_.next(stage());
    EXPECT_EQ(on(), "q_btn");
    focus_.next(stage());
    EXPECT_EQ(on(), "q_btn") << "the title's one control, round again";

    play("click q_btn\ntick 53\n");  // the intro's closing screen
    const Names closing = order();
    ASSERT_GE(closing.size(), 2u);
    EXPECT_EQ(on(), closing.front()) << "a new screen: the focus stands on its first control";
    focus_.previous(stage());
    EXPECT_EQ(on(), closing.back()) << "back from the first goes round to the last";
    focus_.next(stage());
    EXPECT_EQ(on(), closing.front());

    focus_.putAway();
    EXPECT_EQ(on(), "(none)") << "the pointer put it away";
    focus_.previous(stage());
    EXPECT_EQ(on(), closing.back()) << "the first key back shows it on the last control";
}

TEST_F(KeyFocusTest, ControlsOverTheGameTakeTheirPlaceInReadingOrderAndAPageOverItLeavesOnlyThem)
{
    play("tick\n");
    // Two controls over the game across the top, given right one first: the place decides.
    game::KeyFocus::Over over{{{120, 8, 96, 96}, {8, 8, 96, 96}}, std::nullopt};
    EXPECT_EQ(order(over), (Names{"over 1", "over 0", "q_btn"}));
    focus_.next(stage(), over);
    EXPECT_EQ(on(over), "q_btn") << "the first key shows the ring on the screen's own first control";
    focus_.next(stage(), over);
    EXPECT_EQ(on(over), "over 1") << "going round from the last, the top left comes first";
    focus_.next(stage(), over);
    EXPECT_EQ(on(over), "over 0");
    play("click q_btn\ntick 53\n");
    EXPECT_EQ(on(over), "over 0") << "a control over the game stays there as the screen changes";
    focus_.next(stage(), over);
    const std::string first = on(over);
    EXPECT_EQ(first, order(over).at(2)) << "after the controls over the game, the screen's first";

    // One of them lays its page over the whole game: the screen's controls are out of reach,
    // and the ring comes from them to that one.
    over.covering = 0;
    EXPECT_EQ(order(over), (Names{"over 1", "over 0"}));
    EXPECT_EQ(on(over), "over 0");
    focus_.next(stage(), over);
    EXPECT_EQ(on(over), "over 1");
    over.covering.reset();
    EXPECT_EQ(on(over), "over 1") << "the page gone, the ring stays where it was";
    focus_.previous(stage(), over);
    EXPECT_EQ(on(over), order(over).back());
}

}  // namespace
