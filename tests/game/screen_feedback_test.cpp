// The feedback over the game's picture, on the shipped game played through the play session:
// what lies over which control, and for how long, read from the picture a front end would draw.
#include "game/play_session.h"
#include "game/screen_feedback.h"
#include "scene/story_frames.h"
#include "support/contrast.h"
#include "support/journey.h"
#include "support/session_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using engine::Micros;
using game::ScreenFeedback;

class ScreenFeedbackTest : public testing::Test {
protected:
    ScreenFeedbackTest() { start(); }

    // A new game on the title screen, with feedback of its own.
    void start()
    {
        session_.reset();
        feedback_ = std::make_unique<ScreenFeedback>();
        game::GameOptions options;
        options.artworkPath = ESCAPE_ARTWORK_PATH;
        options.sceneEntered = [this](int frame) { feedback_->sceneEntered(frame); };
        session_ = std::make_unique<game::PlaySession>(options);
        feedback_->watch(session_->stage());
    }

    void play(const std::string& steps) { testing_support::playSteps(*session_, steps); }
    void tap(const std::string& name) { testing_support::tapShown(*session_, name); }
    void setCode(const std::string& code)
    {
        auto field =
            std::dynamic_pointer_cast<engine::TextField>(session_->stage().findShown(std::string(scene::kDoorField)));
        ASSERT_TRUE(field);
        session_->setText(*field, code, session_->stage().now());
    }
    void wait(Micros us) { session_->advanceTo(session_->stage().now() + us); }

    game::Picture picture(const engine::DisplayObject* focus = nullptr)
    {
        game::Picture p;
        feedback_->picture(session_->stage(), p, focus);
        return p;
    }
    artwork::Rect rectOf(const std::string& name)
    {
        return session_->stage().shownRect(*session_->stage().findShown(name));
    }
    // How many items lie over the picture within the control's rect (a seen mark straddles
    // its sign's corner, so the rect is widened a little).
    static std::size_t overlaysOn(const game::Picture& p, const artwork::Rect& r)
    {
        constexpr double kSlack = 30;
        return static_cast<std::size_t>(std::count_if(p.over.begin(), p.over.end(), [&](const auto& item) {
            const artwork::Rect& o = item.rect;
            return o.x >= r.x - kSlack && o.y >= r.y - kSlack && o.x + o.w <= r.x + r.w + kSlack &&
                   o.y + o.h <= r.y + r.h + kSlack;
        }));
    }

    std::unique_ptr<ScreenFeedback> feedback_;
    std::unique_ptr<game::PlaySession> session_;
};

TEST_F(ScreenFeedbackTest, AWayOutToAPlaceSeenThisSessionIsMarkedAndOnlyThat)
{
    play(script_test::kToFirstLocation + "click q8_btn\n");  // the hall, then the hallway (99)
    auto p = picture();
    EXPECT_GT(overlaysOn(p, rectOf("q10_btn")), 0u) << "back to the hall, just seen";
    for (const char* unseen : {"q3_btn", "q4_btn", "q5_btn", "q6_btn"})
        EXPECT_EQ(overlaysOn(p, rectOf(unseen)), 0u) << unseen << " leads where the player has not been";

    play("click q6_btn\nclick q21_btn\n");  // to the gallery (106) and back
    p = picture();
    EXPECT_GT(overlaysOn(p, rectOf("q6_btn")), 0u);
    EXPECT_EQ(overlaysOn(p, rectOf("q3_btn")), 0u);
    EXPECT_TRUE(feedback_->seen(106));

    start();  // a new game remembers nothing of the last
    play(script_test::kToFirstLocation + "click q8_btn\n");
    EXPECT_EQ(overlaysOn(picture(), rectOf("q6_btn")), 0u);
    EXPECT_FALSE(feedback_->seen(106));
}

TEST_F(ScreenFeedbackTest, AControlLooksPressedOnlyWhileThePointerIsDownOnIt)
{
    play(script_test::kToFirstLocation + "click q8_btn\n");
    const artwork::Rect sign = rectOf("q4_btn");
    const std::size_t before = overlaysOn(picture(), sign);
    session_->pointerDown(sign.x + sign.w / 2, sign.y + sign.h / 2, session_->stage().now());
    EXPECT_GT(overlaysOn(picture(), sign), before);
    session_->pointerUp(1, 1, session_->stage().now());  // slid off: no click
    EXPECT_EQ(overlaysOn(picture(), sign), before);
    EXPECT_EQ(feedback_->nextChange(session_->stage().now()), std::nullopt) << "nothing moves by itself";
}

TEST_F(ScreenFeedbackTest, ARefusedCodeShakesTheFieldBrieflySaysSoAndLeavesItsText)
{
    play(script_test::kToDoor);
    const auto saysRefused = [](const game::Picture& p) {
        return std::any_of(p.over.begin(), p.over.end(),
                           [](const auto& item) { return item.look.label == ScreenFeedback::kRefused; });
    };
    EXPECT_FALSE(saysRefused(picture())) << "nothing refused yet";
    const artwork::Rect still = rectOf(std::string(scene::kDoorField));
    const auto fieldIn = [](const game::Picture& p) {
        return std::find_if(p.shown.begin(), p.shown.end(),
                            [](const auto& i) { return i.placement->name == scene::kDoorField; })
            ->rect;
    };
    for (const std::string code : {"", "31690", "316907 "}) {
        setCode(code);
        tap(std::string(scene::kDoorButton));
        const Micros at = session_->stage().now();
        ASSERT_EQ(session_->scene().frameNumber(), scene::kDoorFrame) << "\"" << code << "\" opens nothing";
        EXPECT_EQ(feedback_->nextChange(at), at + ScreenFeedback::kStep);
        wait(ScreenFeedback::kShake / 12);  // a quarter of the first swing
        EXPECT_NE(fieldIn(picture()).x, still.x) << "\"" << code << "\"";
        EXPECT_EQ(rectOf(std::string(scene::kDoorField)), still) << "only the picture moves";
        EXPECT_TRUE(saysRefused(picture())) << "\"" << code << "\"";
        wait(ScreenFeedback::kShake);
        EXPECT_EQ(fieldIn(picture()), still);
        EXPECT_TRUE(saysRefused(picture())) << "the words stay after the shake";
        EXPECT_EQ(feedback_->nextChange(session_->stage().now()), at + ScreenFeedback::kRefusedWords);
        wait(ScreenFeedback::kRefusedWords);
        EXPECT_FALSE(saysRefused(picture()));
        EXPECT_EQ(feedback_->nextChange(session_->stage().now()), std::nullopt);
        const auto field =
            std::dynamic_pointer_cast<engine::TextField>(session_->stage().findShown(std::string(scene::kDoorField)));
        EXPECT_EQ(field->text(), code) << "the field keeps what was typed";
    }
}

TEST_F(ScreenFeedbackTest, TheOpeningDoorFadesOverTheScreenBehindItWhichCanBePlayedAtOnce)
{
    play(script_test::kThroughDoor);
    ASSERT_EQ(session_->scene().frameNumber(), scene::kBehindDoorFrame) << "the click goes through at once";
    const Micros opened = session_->stage().now();
    const auto isText = [](const components::OverlayItem& i) {
        return i.look.shape == artwork::Shape::None && !i.look.label.empty();
    };
    const auto shapesOf = [&](const game::Picture& p) {
        std::vector<double> opacities;
        for (const auto& i : p.over) {
            if (!isText(i))
                opacities.push_back(i.opacity);
        }
        return opacities;
    };
    const auto opening = picture();
    EXPECT_GT(opening.over.size(), 10u) << "the door's picture lies over the new screen";
    EXPECT_TRUE(std::any_of(opening.over.begin(), opening.over.end(), [](const auto& i) {
        return i.rect == artwork::Rect{0, 0, 720, 1280} && i.opacity == 1;
    })) << "and hides it";
    // A fifth of the way: the door's texts fading, the door itself still whole over the next
    // screen, whose texts do not show yet.
    wait(ScreenFeedback::kDoorFade / 5);
    const auto early = picture();
    EXPECT_TRUE(std::any_of(early.over.begin(), early.over.end(), [&](const auto& i) {
        return isText(i) && i.opacity > 0 && i.opacity < 1;
    })) << "the door's texts, fading";
    EXPECT_EQ(shapesOf(early), shapesOf(opening)) << "the door, still whole";
    // Past half way: the door's texts gone, the rest of it fading into the next screen.
    wait(ScreenFeedback::kDoorFade * 2 / 5);
    const auto late = picture();
    EXPECT_TRUE(std::none_of(late.over.begin(), late.over.end(), isText)) << "the door's texts, gone";
    const auto fading = std::count_if(late.over.begin(), late.over.end(), [](const auto& i) { return i.opacity < 1; });
    EXPECT_GT(fading, 10) << "the door's picture, fading";
    EXPECT_LE(feedback_->nextChange(session_->stage().now()), opened + ScreenFeedback::kDoorFade);

    tap("q661_btn");  // the screen behind the door takes taps while the fade lies over it
    EXPECT_EQ(session_->scene().frameNumber(), scene::kEncounterFrame);
    wait(ScreenFeedback::kDoorFade);
    EXPECT_TRUE(picture().over.empty()) << "the fade is over";
}

// The ring is drawn over whatever lies around the control, down to the door's golden plate
// around its Open button: read from outside in, it is a dark edge, a bright band, a dark edge.
TEST_F(ScreenFeedbackTest, TheFocusRingIsABrightBandBetweenDarkEdges)
{
    play(script_test::kToDoor);
    const auto open = session_->stage().findShown(std::string(scene::kDoorButton));
    const artwork::Rect sign = rectOf(std::string(scene::kDoorButton));
    const game::Picture p = picture(open.get());
    const double y = sign.y + sign.h / 2;
    std::vector<std::uint32_t> bands;  // the colours met walking in from the left, each once
    for (double x = sign.x - 40; x < sign.x; x += 0.5) {
        const auto top = std::find_if(p.over.rbegin(), p.over.rend(), [&](const auto& item) {
            const artwork::Rect& r = item.rect;
            return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
        });
        if (top != p.over.rend() && (bands.empty() || bands.back() != top->look.fill))
            bands.push_back(top->look.fill);
    }
    ASSERT_EQ(bands.size(), 3u) << "edge, band, edge";
    EXPECT_EQ(bands[0], bands[2]);
    EXPECT_GE(testing_colour::contrast(bands[0], bands[1]), 3.0);
    EXPECT_GT(testing_colour::luminance(bands[1]), testing_colour::luminance(bands[0])) << "the band is the bright one";
}

}  // namespace
