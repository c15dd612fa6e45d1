// The timeline rules the game's frames rely on, through the engine's public operations.
#include "engine/stage.h"
#include "support/small_artwork.h"
#include "support/stage_click.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace artwork;
using testing_artwork::ArtworkBuilder;
using testing_artwork::button;
using testing_artwork::clip;

namespace {

// A root timeline whose frame actions are set by the test before it starts.
class ScriptedTimeline : public Timeline {
public:
    using Timeline::Timeline;
};

struct Fixture {
    explicit Fixture(Artwork artwork) : stage(std::move(artwork)) {}
    // Registers `setup` as the class of the root symbol, then starts it on frame 1.
    std::shared_ptr<Timeline> start(const std::string& symbol, std::function<void(Timeline&)> setup)
    {
        stage.registerClass(symbol, [setup](const TimelineSetup& s) {
            auto t = std::make_shared<ScriptedTimeline>(s);
            setup(*t);
            return t;
        });
        return stage.startRoot(symbol, true);
    }
    Stage stage;
    std::vector<std::string> seen;
};

TEST(Timeline, AHoldInTheActionWinsOverTheGoTosPlayingMode)
{
    Fixture f(ArtworkBuilder().symbol("main", 10).build());
    auto t = f.start("main", [](Timeline& tl) {
        tl.setFrameAction(5, [&tl] { tl.hold(); });
        tl.setFrameAction(1, [&tl] { tl.hold(); });
    });
    t->playFrom(5);
    EXPECT_EQ(t->frameNumber(), 5);
    EXPECT_TRUE(t->isHeld());
    f.stage.runTicks(3);
    EXPECT_EQ(t->frameNumber(), 5) << "a held timeline stays where it is";
}

TEST(Timeline, PlayOnAndHoldChangeOnlyTheMode)
{
    std::vector<int> entered;
    Fixture f(ArtworkBuilder().symbol("main", 4).build());
    auto t = f.start("main", [&](Timeline& tl) {
        for (int frame = 1; frame <= 4; ++frame)
            tl.setFrameAction(frame, [&entered, frame] { entered.push_back(frame); });
    });
    t->hold();
    t->hold();
    f.stage.runTicks(1);
    t->playOn();
    EXPECT_EQ(t->frameNumber(), 1) << "play on waits for the next tick";
    f.stage.runTicks(4);  // 2, 3, 4, then the wrap from the last frame to frame 1
    EXPECT_EQ(entered, (std::vector<int>{1, 2, 3, 4, 1}));
}

TEST(Timeline, AGoToInsideAnActionRunsTheTargetsActionAfterTheCallingOneFinished)
{
    std::vector<std::string> order;
    Fixture f(ArtworkBuilder().symbol("main", 100).build());
    auto t = f.start("main", [&](Timeline& tl) {
        tl.setFrameAction(1, [&tl] { tl.hold(); });
        tl.setFrameAction(55, [&] {
            order.push_back("55 begins");
            tl.playFrom(96);
            order.push_back("55 ends");
        });
        tl.setFrameAction(96, [&] { order.push_back("96"); });
    });
    // From a handler, the target's action runs before the go-to returns.
    t->playFrom(55);
    order.push_back("handler goes on");
    EXPECT_EQ(order, (std::vector<std::string>{"55 begins", "55 ends", "96", "handler goes on"}));
    EXPECT_EQ(t->frameNumber(), 96);
    EXPECT_FALSE(t->isHeld());
}

TEST(Timeline, AHeldFrameEnteredFiveTimesRunsItsHandlerOncePerClick)
{
    int runs = 0;
    Fixture f(ArtworkBuilder().symbol("main", 3, {button("go_btn", 2, 2)}).build());
    auto handler = makeHandler("goF", [&](const PointerNotice&) { ++runs; });
    auto t = f.start("main", [&](Timeline& tl) {
        tl.setFrameAction(2, [&tl, handler] {
            tl.hold();
            tl.bindClick(*tl.control("go_btn"), handler);
        });
    });
    for (int i = 0; i < 5; ++i)
        t->playFrom(2);
    testing_stage::click(f.stage, *t->control("go_btn"));
    EXPECT_EQ(runs, 1);
}

TEST(Timeline, AControlPlacedAnewHasNoHandlersAndOneThatStaysKeepsThem)
{
    int runs = 0;
    // stay_btn spans frames 1..3; fresh_btn is placed on 1 and again, as another placement, on 3.
    Fixture f(ArtworkBuilder()
                  .symbol("main", 3, {button("stay_btn", 1, 3), button("fresh_btn", 1, 1), button("fresh_btn", 3, 3)})
                  .build());
    auto t = f.start("main", [](Timeline& tl) { tl.setFrameAction(1, [&tl] { tl.hold(); }); });
    auto handler = makeHandler("countF", [&](const PointerNotice&) { ++runs; });
    t->bindClick(*t->control("stay_btn"), handler);
    t->bindClick(*t->control("fresh_btn"), handler);
    t->holdAt(2);
    EXPECT_EQ(t->control("fresh_btn"), nullptr) << "not placed on frame 2";
    t->holdAt(3);
    testing_stage::click(f.stage, *t->control("fresh_btn"));
    EXPECT_EQ(runs, 0) << "fresh_btn came into being again, without handlers";
    testing_stage::click(f.stage, *t->control("stay_btn"));
    EXPECT_EQ(runs, 1) << "stay_btn stayed, with its handler";
}

TEST(Timeline, APlacementOfTheSameNameThatTakesOverKeepsTheObjectAndItsHandlers)
{
    int runs = 0;
    // The same button in two placements, [1, 2] then [3, 4]; the clip likewise.
    Fixture f(ArtworkBuilder()
                  .symbol("main", 4,
                          {button("go_btn", 1, 2), button("go_btn", 3, 4), clip("spin", "spinner", 1, 2),
                           clip("spin", "spinner", 3, 4)})
                  .symbol("spinner", 10)
                  .build());
    auto t = f.start("main", [](Timeline&) {});
    auto before = t->control("go_btn");
    t->bindClick(*before, makeHandler("goF", [&](const PointerNotice&) { ++runs; }));
    f.stage.runTicks(2);
    EXPECT_EQ(t->frameNumber(), 3);
    EXPECT_EQ(t->control("go_btn"), before);
    EXPECT_EQ(std::dynamic_pointer_cast<Timeline>(t->control("spin"))->frameNumber(), 3) << "the clip plays on";
    testing_stage::click(f.stage, *t->control("go_btn"));
    EXPECT_EQ(runs, 1);
}

TEST(Timeline, NestedTimelinesKeepTheirOwnModeAndFrame)
{
    Fixture f(ArtworkBuilder().symbol("main", 10, {clip("inner", "spinner", 1, 10)}).symbol("spinner", 4).build());
    auto t = f.start("main", [](Timeline& tl) { tl.setFrameAction(1, [&tl] { tl.hold(); }); });
    auto inner = std::dynamic_pointer_cast<Timeline>(t->control("inner"));
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->frameNumber(), 1);
    EXPECT_FALSE(inner->isHeld()) << "a new nested timeline starts playing";
    f.stage.runTicks(2);
    EXPECT_EQ(t->frameNumber(), 1) << "the held container stays";
    EXPECT_EQ(inner->frameNumber(), 3) << "the nested one plays on";
    inner->hold();
    t->playOn();
    f.stage.runTicks(3);
    EXPECT_EQ(t->frameNumber(), 4);
    EXPECT_EQ(inner->frameNumber(), 3) << "the held nested one stays while its container plays";
    EXPECT_EQ(t->control("inner"), inner) << "the same clip across its span";
}

TEST(Timeline, ANestedTimelineThatComesIntoBeingEntersItsFrameOne)
{
    int firstFrameEntries = 0;
    Fixture f(ArtworkBuilder().symbol("main", 3, {clip("inner", "prop", 2, 3)}).symbol("prop", 5).build());
    f.stage.registerClass("prop", [&](const TimelineSetup& s) {
        auto p = std::make_shared<ScriptedTimeline>(s);
        p->setFrameAction(1, [&firstFrameEntries, raw = p.get()] {
            ++firstFrameEntries;
            raw->hold();
        });
        return p;
    });
    auto t = f.start("main", [](Timeline&) {});
    EXPECT_EQ(firstFrameEntries, 0);
    f.stage.runTicks(1);
    EXPECT_EQ(firstFrameEntries, 1);
    auto inner = std::dynamic_pointer_cast<Timeline>(t->control("inner"));
    ASSERT_TRUE(inner);
    EXPECT_TRUE(inner->isHeld());
    EXPECT_EQ(inner->container(), t.get());
}

TEST(Timeline, AnEntryOvertakenByANestedTimelinesFirstFrameDoesNotRunTheOldFramesAction)
{
    std::vector<std::string> actions;
    Fixture f(ArtworkBuilder().symbol("main", 5, {clip("mover", "mover", 2, 2)}).symbol("mover", 3).build());
    f.stage.registerClass("mover", [&](const TimelineSetup& s) {
        auto m = std::make_shared<ScriptedTimeline>(s);
        m->setFrameAction(1, [raw = m.get()] { raw->container()->holdAt(4); });
        return m;
    });
    auto t = f.start("main", [&](Timeline& tl) {
        tl.setFrameAction(1, [&tl] { tl.hold(); });
        tl.setFrameAction(2, [&] { actions.push_back("2"); });
        tl.setFrameAction(4, [&] { actions.push_back("4"); });
    });
    t->playFrom(2);
    EXPECT_EQ(actions, (std::vector<std::string>{"4"}));
    EXPECT_EQ(t->frameNumber(), 4);
    EXPECT_TRUE(t->isHeld());
}

TEST(PointerRoute, ClickReachesScopeLevelHandlersAfterAHandlerMovedTheTimelineAndKeepsTheControlAlive)
{
    std::vector<std::string> seen;
    Fixture f(ArtworkBuilder().symbol("main", 5, {button("door_btn", 2, 2)}).build());
    auto t = f.start("main", [](Timeline& tl) { tl.setFrameAction(1, [&tl] { tl.hold(); }); });
    t->holdAt(2);
    std::weak_ptr<DisplayObject> door = t->control("door_btn");
    t->bindClick(*door.lock(), makeHandler("moveF", [&](const PointerNotice& n) {
        seen.push_back("moveF " + n.control);
        t->holdAt(4);  // removes door_btn, whose click is still being routed
        seen.push_back(door.expired() ? "removed control gone" : "removed control still alive");
    }));
    t->bindSceneClick(makeHandler("sceneF", [&](const PointerNotice& n) { seen.push_back("sceneF " + n.control); }));

    auto control = door.lock();
    f.stage.press(*control);
    control.reset();
    f.stage.release(door.lock().get());

    EXPECT_EQ(seen, (std::vector<std::string>{"moveF door_btn", "removed control still alive", "sceneF door_btn"}));
    EXPECT_TRUE(door.expired()) << "once the route has ended the removed control goes";
    EXPECT_EQ(t->frameNumber(), 4);
}

TEST(PointerRoute, AClipRemovedByAHandlerOnTheWayStillGetsItsTurnAndStaysAliveUntilTheRouteEnds)
{
    std::vector<std::string> seen;
    Fixture f(ArtworkBuilder()
                  .symbol("main", 2, {clip("box", "box_art", 1, 1)})
                  .symbol("box_art", 1, {button("lid_btn", 1, 1)})
                  .build());
    auto t = f.start("main", [](Timeline& tl) { tl.setFrameAction(1, [&tl] { tl.hold(); }); });
    std::weak_ptr<DisplayObject> box = t->control("box");
    auto lid = std::dynamic_pointer_cast<Timeline>(box.lock())->control("lid_btn");
    t->bindClick(*lid, makeHandler("lidF", [&](const PointerNotice&) { t->holdAt(2); }));
    t->bindClick(*box.lock(), makeHandler("boxF", [&](const PointerNotice& n) {
        seen.push_back("boxF " + n.control + (box.expired() ? " after the box was freed" : " with the box alive"));
    }));
    testing_stage::click(f.stage, *lid);
    lid.reset();
    EXPECT_EQ(seen, (std::vector<std::string>{"boxF lid_btn with the box alive"}));
    EXPECT_TRUE(box.expired()) << "the removed box goes once the route has ended";
}

TEST(PointerRoute, ClickGoesInnermostFirstAndHandlersBoundDuringTheRouteWaitForTheNextClick)
{
    std::vector<std::string> seen;
    Fixture f(ArtworkBuilder()
                  .symbol("main", 1, {clip("enemy", "enemy_art", 1, 1)})
                  .symbol("enemy_art", 1, {button("eye_btn", 1, 1)})
                  .build());
    auto t = f.start("main", [](Timeline& tl) { tl.setFrameAction(1, [&tl] { tl.hold(); }); });
    auto enemy = std::dynamic_pointer_cast<Timeline>(t->control("enemy"));
    auto eye = enemy->control("eye_btn");
    auto record = [&](std::string name) {
        return makeHandler(name, [&seen, name](const PointerNotice& n) { seen.push_back(name + " " + n.control); });
    };
    t->bindSceneClick(makeHandler("sceneF", [&](const PointerNotice& n) {
        seen.push_back("sceneF " + n.control);
        t->bindSceneClick(record("lateF"));
    }));
    t->bindClick(*enemy, record("enemyF"));
    t->bindClick(*eye, record("eyeF"));
    t->bindPress(*enemy, record("enemyPressF"));

    testing_stage::click(f.stage, *eye);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"enemyPressF eye_btn", "eyeF eye_btn", "enemyF eye_btn", "sceneF eye_btn"}));
    seen.clear();
    testing_stage::click(f.stage, *enemy);
    EXPECT_EQ(seen, (std::vector<std::string>{"enemyPressF enemy", "enemyF enemy", "sceneF enemy", "lateF enemy"}));
}

TEST(PointerRoute, AReleaseOffThePressedControlIsNoClick)
{
    int clicks = 0, presses = 0;
    Fixture f(ArtworkBuilder().symbol("main", 1, {button("a_btn", 1, 1), button("b_btn", 1, 1)}).build());
    auto t = f.start("main", [](Timeline& tl) { tl.setFrameAction(1, [&tl] { tl.hold(); }); });
    auto a = t->control("a_btn");
    t->bindClick(*a, makeHandler("aF", [&](const PointerNotice&) { ++clicks; }));
    t->bindPress(*a, makeHandler("aP", [&](const PointerNotice&) { ++presses; }));
    f.stage.press(*a);
    f.stage.release(t->control("b_btn").get());
    f.stage.press(*a);
    f.stage.release(nullptr);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(clicks, 0);
}

TEST(SceneClickHandlers, StayBoundAcrossFramesAndUnbindingOneNotBoundChangesNothing)
{
    int runs = 0;
    Fixture f(ArtworkBuilder().symbol("main", 3, {button("x_btn", 1, 3)}).build());
    auto t = f.start("main", [](Timeline& tl) { tl.setFrameAction(1, [&tl] { tl.hold(); }); });
    auto check = makeHandler("_check", [&](const PointerNotice&) { ++runs; });
    auto other = makeHandler("_other", [](const PointerNotice&) {});
    t->bindSceneClick(check);
    t->bindSceneClick(check);
    t->unbindSceneClick(other);
    t->holdAt(3);
    testing_stage::click(f.stage, *t->control("x_btn"));
    EXPECT_EQ(runs, 1);
    t->unbindSceneClick(check);
    testing_stage::click(f.stage, *t->control("x_btn"));
    EXPECT_EQ(runs, 1);
}

TEST(SceneClickHandlers, RunInTheOrderBoundAndOneBoundAgainAfterUnbindingGoesLast)
{
    std::vector<std::string> seen;
    Fixture f(ArtworkBuilder().symbol("main", 1, {button("x_btn", 1, 1)}).build());
    auto t = f.start("main", [](Timeline& tl) { tl.setFrameAction(1, [&tl] { tl.hold(); }); });
    auto record = [&](std::string name) {
        return makeHandler(name, [&seen, name](const PointerNotice&) { seen.push_back(name); });
    };
    auto first = record("_first");
    t->bindSceneClick(first);
    t->bindSceneClick(record("_second"));
    t->bindSceneClick(record("_third"));
    t->unbindSceneClick(first);
    t->bindSceneClick(first);
    testing_stage::click(f.stage, *t->control("x_btn"));
    EXPECT_EQ(seen, (std::vector<std::string>{"_second", "_third", "_first"}));
}

TEST(Shown, WhenShownRunsOnAttachAndIsShownFollowsTheRoot)
{
    int notices = 0;
    Fixture f(ArtworkBuilder().symbol("main", 2, {clip("inner", "spinner", 1, 2)}).symbol("spinner", 2).build());
    f.stage.registerClass("main", [](const TimelineSetup& s) { return std::make_shared<ScriptedTimeline>(s); });
    auto t = f.stage.startRoot("main", false);
    auto listener = makeListener([&](Event&) { ++notices; });
    t->whenShown(listener);
    t->whenShown(listener);
    auto inner = std::dynamic_pointer_cast<Timeline>(t->control("inner"));
    EXPECT_FALSE(t->isAttached());
    EXPECT_FALSE(inner->isAttached());
    f.stage.attach(*t);
    EXPECT_TRUE(inner->isAttached());
    EXPECT_EQ(notices, 1);
}

TEST(Keys, AWeakRegistrationIsDroppedWithItsListenerAndRegisteringAgainChangesNothing)
{
    Fixture f(ArtworkBuilder().symbol("main", 1).build());
    f.start("main", [](Timeline&) {});
    int runs = 0;
    auto listener = makeListener([&](Event& e) {
        ++runs;
        e.preventDefault();
    });
    f.stage.application().addEventListener(kKeyDown, listener, false, 0, true);
    f.stage.application().addEventListener(kKeyDown, listener, false, 0, true);
    EXPECT_TRUE(f.stage.keyDown(Key::Back));
    EXPECT_EQ(runs, 1);
    listener.reset();
    EXPECT_FALSE(f.stage.keyDown(Key::Back)) << "nobody is left to stop the default handling";
    EXPECT_EQ(runs, 1);
}

}  // namespace
