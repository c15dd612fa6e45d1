// What the display list, the hit test and text input give a front end, through the stage.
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
using testing_artwork::place;

namespace {

Placement at(Placement p, Rect rect)
{
    p.rect = rect;
    return p;
}

Placement picture(Rect rect) { return at(place("", PlacementKind::Picture, 1, 2), rect); }

// A root with a backdrop, a button, and a clip at (100, 200) that holds a picture and a button;
// the clip fades from 1 to 0 over frames 1 to 3 of the root and moves right by 30.
Artwork sample()
{
    Placement fading = at(clip("box", "Box", 1, 3), {100, 200, 300, 300});
    fading.to = Rect{130, 200, 300, 300};
    fading.alphaFrom = 1;
    fading.alphaTo = 0;
    Placement field = at(place("field", PlacementKind::TextField, 1, 3), {0, 600, 400, 100});
    return ArtworkBuilder()
        .symbol("Root", 3, {picture({0, 0, 720, 1280}), at(button("go", 1, 3), {10, 10, 100, 100}), fading, field})
        .symbol("Box", 2, {picture({0, 0, 300, 300}), at(button("inner", 1, 2), {50, 50, 100, 100})})
        .build();
}

struct Shown {
    std::string name;
    Rect rect;
    double opacity;
    int depth;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Shown& s)
{
    return os << "{" << s.name << " " << s.rect.x << "," << s.rect.y << " " << s.rect.w << "x" << s.rect.h
              << " a=" << s.opacity << " d=" << s.depth << "}";
}

std::vector<Shown> shown(const Stage& stage)
{
    std::vector<Shown> out;
    for (const DisplayItem& item : stage.displayList())
        out.push_back({item.placement->name, item.rect, item.opacity, item.depth});
    return out;
}

class DisplayListTest : public ::testing::Test {
protected:
    DisplayListTest() : root(stage.startRoot("Root", true)) { root->hold(); }
    Stage stage{sample()};
    std::shared_ptr<Timeline> root;
};

TEST_F(DisplayListTest, ItemsComeInPaintOrderWithTheirContainersOffsetAndOpacity)
{
    const std::vector<Shown> first{
        {"", {0, 0, 720, 1280}, 1, 0},    {"go", {10, 10, 100, 100}, 1, 0},      {"box", {100, 200, 300, 300}, 1, 0},
        {"", {100, 200, 300, 300}, 1, 1}, {"inner", {150, 250, 100, 100}, 1, 1}, {"field", {0, 600, 400, 100}, 1, 0},
    };
    EXPECT_EQ(shown(stage), first);
    // A picture is drawn from its placement, with no object of its own, by the timeline that places it.
    const DisplayList list = stage.displayList();
    const auto box = root->control("box");
    EXPECT_TRUE(list[0].isPicture());
    EXPECT_EQ(list[0].container, root.get());
    EXPECT_EQ(list[2].object, box.get());
    EXPECT_TRUE(list[3].isPicture());
    EXPECT_EQ(list[3].container, box.get());
    EXPECT_EQ(list[4].object, box->asTimeline()->control("inner").get());
    EXPECT_EQ(list[4].container, box.get());

    root->holdAt(2);  // half-way: the clip has moved by 15 and is half transparent
    const auto half = shown(stage);
    ASSERT_EQ(half.size(), first.size());
    EXPECT_EQ(half[3], (Shown{"", {115, 200, 300, 300}, 0.5, 1}));
    EXPECT_EQ(half[4], (Shown{"inner", {165, 250, 100, 100}, 0.5, 1}));
    const DisplayObject& inner = *root->control("box")->asTimeline()->control("inner");
    EXPECT_EQ(stage.shownRect(inner), (Rect{165, 250, 100, 100})) << "a shown object's rect is its item's";

    stage.detach(*root);
    EXPECT_TRUE(stage.displayList().empty()) << "a detached root still shows";
    EXPECT_EQ(stage.shownRect(inner), Rect{}) << "an object not shown has a rect";
}

TEST_F(DisplayListTest, TheShownListAndLookUpsByNameFollowPlacementsAndAttachment)
{
    using Names = std::vector<std::string>;
    auto names = [&] {
        Names out;
        for (const DisplayObject* object : stage.shownObjects())
            out.push_back(object->name());
        return out;
    };
    // The root comes first; pictures are drawn, but are no objects of the tree.
    EXPECT_EQ(names(), (Names{"", "go", "box", "inner", "field"}));
    root->holdAt(3);
    EXPECT_EQ(names(), (Names{"", "go", "box", "inner", "field"}));
    ASSERT_NE(stage.findShown("inner"), nullptr);
    EXPECT_EQ(stage.findShown("inner")->container(), root->control("box").get());

    stage.detach(*root);
    EXPECT_EQ(names(), Names{});
    EXPECT_EQ(stage.findShown("go"), nullptr) << "a detached root's controls are not shown";
    stage.attach(*root);
    EXPECT_NE(stage.findShown("go"), nullptr);
}

TEST_F(DisplayListTest, HitTestFindsTheInnermostControlAndPicturesHandTheirClipTheTouch)
{
    struct Case {
        double x, y;
        const char* expected;  // "" for no control
    };
    const Case cases[] = {
        {10, 10, "go"},      {109.9, 109.9, "go"}, {110, 110, ""},  // right and bottom edges are outside
        {160, 260, "inner"},                                        // a button inside a clip, over the clip's picture
        {120, 220, "box"},                                          // the clip's picture: the clip takes it
        {500, 900, ""},                                             // the root's backdrop picture: nothing
        {390, 650, "field"},
    };
    for (const Case& c : cases) {
        const auto hit = stage.hitTest(c.x, c.y);
        EXPECT_EQ(hit ? hit->name() : "", c.expected) << "at " << c.x << "," << c.y;
    }
}

TEST_F(DisplayListTest, APressOnAFieldFocusesItAndTypingEditsWholeCharacters)
{
    auto field = std::static_pointer_cast<TextField>(stage.hitTest(10, 610));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(stage.focusedField(), nullptr);
    stage.press(*field);
    stage.release(field.get());
    ASSERT_EQ(stage.focusedField(), field.get());

    field->insertText("31é\n69");  // a one-line field drops the line break
    EXPECT_EQ(field->text(), "31é69");
    field->deleteBackward();
    field->deleteBackward();
    EXPECT_EQ(field->text(), "31é");
    field->deleteBackward();  // both bytes of é go at once
    EXPECT_EQ(field->text(), "31");

    // A field holds a bounded number of characters, however they arrive; none is split.
    std::string many;
    for (std::size_t i = 0; i < TextField::kMostCharacters; ++i)
        many += "é";
    field->insertText(many);
    EXPECT_EQ(common::utf8::characterCount(field->text()), TextField::kMostCharacters);
    EXPECT_EQ(field->text().substr(0, 4), "31é") << "what was there stays, the paste is cut";
    field->insertText("7");
    EXPECT_EQ(common::utf8::characterCount(field->text()), TextField::kMostCharacters) << "a full field takes no more";
    field->setText(many + "7");
    EXPECT_EQ(field->text(), many);
    EXPECT_TRUE(TextField::fits(many));
    EXPECT_FALSE(TextField::fits(many + "7"));

    stage.press(*stage.hitTest(10, 10));
    EXPECT_EQ(stage.focusedField(), nullptr) << "a press elsewhere keeps the field focused";
    stage.press(*field);
    stage.detach(*root);
    EXPECT_EQ(stage.focusedField(), nullptr) << "a field no longer shown keeps the focus";
}

TEST_F(DisplayListTest, TheRouteDoneObserverHearsEachPressAndClickAfterItsHandlers)
{
    std::vector<std::string> heard;
    stage.observeRoutesDone([&](const DisplayObject& target, bool isClick) {
        heard.push_back((isClick ? "click " : "press ") + target.name() + " on frame " +
                        std::to_string(root->frameNumber()));
    });
    auto go = stage.hitTest(10, 10);
    go->clickHandlers().add(makeHandler("h", [&](const PointerNotice&) { root->holdAt(3); }));
    testing_stage::click(stage, *go);
    stage.press(*go);
    stage.release(nullptr);  // released off the control: no click
    EXPECT_EQ(heard, (std::vector<std::string>{"press go on frame 1", "click go on frame 3", "press go on frame 3"}));
}

TEST_F(DisplayListTest, EveryRouteDoneObserverIsToldInTheOrderAdded)
{
    std::vector<std::string> heard;
    const auto observer = [&](std::string who) {
        return [&heard, who](const DisplayObject& target, bool) { heard.push_back(who + " " + target.name()); };
    };
    stage.observeRoutesDone(observer("sound"));
    stage.observeRoutesDone([&](const DisplayObject& target, bool isClick) {
        heard.push_back("trace " + target.name());
        if (isClick)
            stage.observeRoutesDone(observer("late"));  // told from the next route on
    });
    auto go = stage.hitTest(10, 10);
    testing_stage::click(stage, *go);
    stage.press(*go);
    EXPECT_EQ(heard, (std::vector<std::string>{"sound go", "trace go", "sound go", "trace go", "sound go", "trace go",
                                               "late go"}));
}

}  // namespace
