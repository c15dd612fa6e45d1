// The controls drawn over the game: which presses and lifts they take from the game, and when a
// lift is a tap; the notebook's page over the whole game, and its texts as drawn.
#include "frontends/overlay/game_overlays.h"
#include "frontends/overlay/notebook_button.h"
#include "frontends/overlay/overlay_controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Touch {
    bool down;
    double x, y;
};

struct Case {
    const char* what;
    std::vector<Touch> touches;
    std::vector<bool> taken;  // for each touch
    std::string tapped;       // the controls tapped, in order
};

TEST(OverlayControls, APressOnOneAndItsLiftAreTakenFromTheGameAndALiftOnTheSameOneTapsIt)
{
    const Case cases[] = {
        {"press and lift on A", {{true, 10, 10}, {false, 20, 20}}, {true, true}, "A"},
        {"press on A, lift off it", {{true, 10, 10}, {false, 200, 200}}, {true, true}, ""},
        {"press on A, lift on B", {{true, 10, 10}, {false, 110, 10}}, {true, true}, ""},
        {"press off both, lift on A", {{true, 200, 200}, {false, 10, 10}}, {false, false}, ""},
        {"a lift with no press before it", {{false, 10, 10}}, {false}, ""},
        {"two taps, on B then on A",
         {{true, 150, 50}, {false, 150, 50}, {true, 0, 0}, {false, 99.9, 99.9}},
         {true, true, true, true},
         "BA"},
        {"the right and bottom edges are outside", {{true, 100, 10}, {false, 100, 10}}, {false, false}, ""},
    };
    for (const Case& c : cases) {
        std::string tapped;
        overlay::Controls controls({
            {{0, 0, 100, 100},
             {},
             [] { return std::vector<components::OverlayItem>{}; },
             [&] { tapped += 'A'; },
             {},
             {}},
            {{110, 0, 100, 100},
             {},
             [] { return std::vector<components::OverlayItem>{}; },
             [&] { tapped += 'B'; },
             {},
             {}},
        });
        for (std::size_t i = 0; i < c.touches.size(); ++i) {
            const Touch& t = c.touches[i];
            EXPECT_EQ(controls.takes(t.down, t.x, t.y), c.taken[i]) << c.what << ": touch " << i;
        }
        EXPECT_EQ(tapped, c.tapped) << c.what;
    }
}

TEST(OverlayControls, TheirLooksAndWordsComeInTheirOrderAsTheyStandNow)
{
    bool on = true;
    const auto look = [](std::uint32_t fill) {
        components::OverlayItem item;
        item.look.fill = fill;
        return std::vector<components::OverlayItem>{item};
    };
    std::string tapped;
    overlay::Controls controls({
        {{0, 0, 10, 10},
         {},
         [&] { return look(on ? 1 : 2); },
         [&] { tapped += 'A'; },
         [&] { return on ? "on" : "off"; },
         {}},
        {{20, 0, 10, 10}, {}, [&] { return look(3); }, [&] { tapped += 'B'; }, [] { return "B"; }, {}},
    });
    // What a screen reader says for each, as it stands now, and a tap by place, as the page's
    // mirror of the screen gives one.
    EXPECT_EQ(controls.words(), (std::vector<std::string>{"on", "B"}));
    controls.tap(1);
    controls.tap(2);
    EXPECT_EQ(tapped, "B") << "a place past the last is no control";
    std::vector<components::OverlayItem> over = look(9);
    controls.appendLooks(over);
    on = false;
    EXPECT_EQ(controls.words(), (std::vector<std::string>{"off", "B"}));
    controls.appendLooks(over);
    std::vector<std::uint32_t> fills;
    for (const auto& item : over)
        fills.push_back(item.look.fill);
    EXPECT_EQ(fills, (std::vector<std::uint32_t>{9, 1, 3, 2, 3}));
}

TEST(OverlayControls, TheOpenNotebookLiesOverTheGameAndItsPageSaysWhatIsDrawn)
{
    bool open = false;
    std::vector<std::string> lines{"Places seen: 1 of 251.", "Ways not yet taken, nearest first:"};
    overlay::Controls controls(overlay::gameOverlays(
        {[] { return true; }, [] {}, [&] { return open; }, [&] { open = !open; }, [&] { return lines; }}));
    EXPECT_EQ(controls.covering(), std::nullopt) << "shut, nothing lies over the game";
    EXPECT_EQ(controls.openPage(), std::vector<std::string>{});
    controls.tap(1);
    ASSERT_EQ(controls.covering(), std::optional<std::size_t>(1)) << "the notebook's button opens its page";
    EXPECT_EQ(controls.openPage(),
              (std::vector<std::string>{"Notebook", lines[0], lines[1], "Tap anywhere, or press N or Esc, to close."}));
    // A page with more lines than it has room for: the texts said are those drawn, in order.
    lines.assign(40, "A place: 1 way, 2 moves away.");
    std::vector<std::string> drawn;
    for (const auto& item : overlay::notebookItems(true, lines)) {
        if (!item.look.label.empty())
            drawn.push_back(item.look.label);
    }
    EXPECT_LT(drawn.size(), lines.size());
    EXPECT_EQ(controls.openPage(), drawn);
}

}  // namespace
