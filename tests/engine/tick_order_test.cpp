// The order of a tick: every timeline of every root's tree, parents before children, in paint
// order; timelines made during the tick wait for the next one, and those removed during it are
// not ticked. The stage keeps this order between ticks, so these cases change the tree in every
// way a tick can.
#include "engine/stage.h"
#include "support/small_artwork.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace artwork;
using testing_artwork::ArtworkBuilder;
using testing_artwork::clip;

namespace {

using Entries = std::vector<std::string>;

// A stage whose timelines write "NAME FRAME" for each frame they enter (NAME is the instance
// name, or the symbol for a root). `actions` adds frame actions by symbol.
struct FrameAction {
    std::string symbol;
    int frame;
    std::function<void(Timeline&)> run;
};

struct Recorder {
    Recorder(Artwork artwork, std::vector<FrameAction> actions = {}) : stage(std::move(artwork))
    {
        for (const auto& entry : stage.artwork().symbols) {
            stage.registerClass(entry.first, [this, actions](const TimelineSetup& s) {
                auto t = std::make_shared<Timeline>(s);
                const std::string who = s.placement ? s.placement->name : s.symbol.name;
                t->observeEntries([this, who](int frame) { entries.push_back(who + " " + std::to_string(frame)); });
                for (const FrameAction& action : actions) {
                    if (action.symbol == s.symbol.name)
                        t->setFrameAction(action.frame, [run = action.run, raw = t.get()] { run(*raw); });
                }
                return t;
            });
        }
    }
    // One tick, and the entries it made.
    Entries tick()
    {
        entries.clear();
        stage.runTicks(1);
        return entries;
    }

    Stage stage;
    Entries entries;
};

TEST(TickOrder, ParentsFirstInPaintOrderAndWhatATickMakesOrRemovesWaitsOrStops)
{
    // main enters frame 2 first: that removes b (and b_inner inside it) and makes c; a and its
    // a_inner tick after main; the detached root `other` ticks last. b is kept alive from
    // outside, as a route in progress keeps what it visits.
    Recorder r(ArtworkBuilder()
                   .symbol("main", 3, {clip("a", "A", 1, 3), clip("b", "B", 1, 1), clip("c", "C", 2, 3)})
                   .symbol("A", 5, {clip("a_inner", "Inner", 1, 5)})
                   .symbol("B", 5, {clip("b_inner", "Inner", 1, 5)})
                   .symbol("C", 5)
                   .symbol("Inner", 5)
                   .symbol("other", 5)
                   .build());
    auto main = r.stage.startRoot("main", true);
    r.stage.startRoot("other", false);
    const auto keptB = main->control("b");
    EXPECT_EQ(r.tick(), (Entries{"main 2", "c 1", "a 2", "a_inner 2", "other 2"}))
        << "b and b_inner were removed by main's entry; c, made by it, waits";
    EXPECT_EQ(r.tick(), (Entries{"main 3", "a 3", "a_inner 3", "c 2", "other 3"}))
        << "the next tick has c in its place";
    EXPECT_EQ(r.tick(), (Entries{"main 1", "b 1", "b_inner 1", "a 4", "a_inner 4", "other 4"}))
        << "main wraps to frame 1: c goes, b comes back anew, and a stays";
}

TEST(TickOrder, ASiblingsTickThatRemovesALaterOneSkipsOnlyThatOne)
{
    // x, ticking into its frame 2, moves main to frame 2, where y is no longer placed but z is.
    Recorder r(ArtworkBuilder()
                   .symbol("main", 2, {clip("x", "X", 1, 2), clip("y", "Y", 1, 1), clip("z", "Z", 1, 2)})
                   .symbol("X", 3)
                   .symbol("Y", 3)
                   .symbol("Z", 3)
                   .build(),
               {{"main", 1, [](Timeline& t) { t.hold(); }}, {"X", 2, [](Timeline& t) { t.container()->holdAt(2); }}});
    r.stage.startRoot("main", true);
    EXPECT_EQ(r.tick(), (Entries{"x 2", "main 2", "z 2"}));
    EXPECT_EQ(r.tick(), (Entries{"x 3", "z 3"}));
}

TEST(TickOrder, AClipTakenOverDuringATickKeepsItsPlaceAndTicks)
{
    // main enters frame 2 from a sibling's tick; `spin` is taken over by its second placement.
    Recorder r(ArtworkBuilder()
                   .symbol("main", 2, {clip("x", "X", 1, 2), clip("spin", "S", 1, 1), clip("spin", "S", 2, 2)})
                   .symbol("X", 3)
                   .symbol("S", 9)
                   .build(),
               {{"main", 1, [](Timeline& t) { t.hold(); }}, {"X", 2, [](Timeline& t) { t.container()->holdAt(2); }}});
    r.stage.startRoot("main", true);
    EXPECT_EQ(r.tick(), (Entries{"x 2", "main 2", "spin 2"}));
    EXPECT_EQ(r.tick(), (Entries{"x 3", "spin 3"}));
}

}  // namespace
