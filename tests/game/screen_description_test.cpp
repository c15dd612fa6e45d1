// A screen in words, read from the display list: which text is its name, what else it shows,
// which controls a player can act on, under which captions, in reading order; the ways out
// already seen; and the JSON the page reads.
#include "engine/handler.h"
#include "engine/stage.h"
#include "game/play_session.h"
#include "game/screen_description.h"
#include "support/journey.h"
#include "support/session_steps.h"
#include "support/small_artwork.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using artwork::Placement;
using artwork::PlacementKind;
using artwork::Rect;
using testing_artwork::ArtworkBuilder;
using testing_artwork::place;
using Lines = std::vector<std::string>;

Placement at(Placement p, Rect rect, std::string label = "", int fontSize = 32)
{
    p.rect = rect;
    p.look.label = std::move(label);
    p.look.fontSize = fontSize;
    return p;
}

Placement text(Rect rect, std::string label, int fontSize = 32)
{
    return at(place("", PlacementKind::Picture, 1, 1), rect, std::move(label), fontSize);
}

Placement transparent(Placement p)
{
    p.alphaFrom = p.alphaTo = 0;
    return p;
}

artwork::Artwork sample()
{
    Placement field = at(place("code", PlacementKind::TextField, 1, 1), {0, 600, 400, 100}, "Tap to type");
    field.text = "12";
    const auto clip = [](std::string name, std::string symbol, double y) {
        return at(place(std::move(name), PlacementKind::Clip, 1, 1, std::move(symbol)), {0, y, 200, 200});
    };
    return ArtworkBuilder()
        .symbol("Root", 1,
                {at(place("", PlacementKind::Picture, 1, 1), {0, 0, 720, 1280}),  // a backdrop: no text
                 text({32, 150, 600, 100}, "A caption"), text({32, 30, 600, 96}, "The Title", 40),
                 text({32, 30, 200, 96}, "Small at the same height", 28), transparent(text({0, 0, 100, 40}, "Hidden")),
                 text({32, 300, 600, 100}, "A caption"),
                 at(place("go", PlacementKind::Button, 1, 1), {32, 700, 300, 96}, "Go on"),
                 at(place("bare", PlacementKind::Button, 1, 1), {32, 820, 300, 96}), field, clip("enemy", "Enemy", 400),
                 clip("ticker", "Ticker", 900), clip("prop", "Prop", 1000), clip("blank", "Blank", 1100),
                 at(clip("figure", "Enemy", 1150), {400, 1150, 200, 100}, "Face it"),
                 transparent(at(place("ghost", PlacementKind::Button, 1, 1), {400, 820, 300, 96}, "Ghost"))})
        .symbol("Enemy", 1, {text({0, 0, 100, 100}, "Eyes")})
        .symbol("Ticker", 1, {text({0, 0, 100, 100}, "7")})
        .symbol("Prop", 1,
                {text({0, 0, 100, 100}, "Vase picture"),
                 at(place("w1_btn", PlacementKind::Button, 1, 1), {0, 100, 100, 96}, "Vase")})
        .symbol("Blank", 1, {at(place("", PlacementKind::Picture, 1, 1), {0, 0, 100, 100})})
        .build();
}

TEST(ScreenDescription, NameLinesAndTheControlsInReadingOrder)
{
    engine::Stage stage(sample());
    stage.startRoot("Root", true);
    const auto handler = engine::makeHandler("h", [](const engine::PointerNotice&) {});
    for (const char* bound : {"enemy", "figure", "prop"})
        stage.findShown(bound)->clickHandlers().add(handler);
    stage.findShown("blank")->pressHandlers().add(handler);

    const game::ScreenDescription screen = game::describeScreen(stage);
    // The topmost text is the name, the larger of two at one height; a text shown twice is
    // told once, a transparent one not at all, and those inside a control are its caption.
    EXPECT_EQ(screen.name, "The Title");
    EXPECT_EQ(screen.lines, (Lines{"A caption", "Small at the same height", "7", "Vase picture"}));

    // A clip is a control when something is bound to it, under its own label, or the texts
    // drawn inside it, or else its name; a clip with a button inside is tapped through the
    // button, even with something bound to it, and one nobody listens to is only shown, as is a
    // transparent button. Rows from the top, each from the left: the field's row comes before
    // the button painted ahead of it.
    struct Expected {
        std::string name, caption;
        bool field;
        std::size_t painted;
    };
    const std::vector<Expected> expected = {
        {"enemy", "Eyes", false, 3},     {"code", "Tap to type", true, 2}, {"go", "Go on", false, 0},
        {"bare", "bare", false, 1},      {"w1_btn", "Vase", false, 4},     {"blank", "blank", false, 5},
        {"figure", "Face it", false, 6},
    };
    ASSERT_EQ(screen.controls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const game::ScreenControl& control = screen.controls[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(control.object.lock(), stage.findShown(expected[i].name));
        EXPECT_EQ(control.caption, expected[i].caption);
        EXPECT_EQ(control.isField(), expected[i].field);
        EXPECT_EQ(control.painted, expected[i].painted);
        EXPECT_EQ(control.text, expected[i].field ? "12" : "");
    }
}

TEST(ScreenDescription, TheJsonHoldsEveryPartAndReplacesBytesThatAreNotUtf8)
{
    game::ScreenDescription screen;
    screen.name = "Hall \"1\"";
    screen.lines = {"Line one", "Bad \xff byte"};
    screen.controls.push_back({game::ScreenControl::Kind::Tap, "To Cellar 7", "", true, true, 0, {}, {}});
    screen.controls.push_back({game::ScreenControl::Kind::Field, "Tap to type", "31\n6", false, false, 1, {}, {}});

    const nlohmann::json got = nlohmann::json::parse(game::toJson(screen));
    EXPECT_EQ(got, nlohmann::json::parse(R"({"name": "Hall \"1\"", "lines": ["Line one", "Bad \ufffd byte"],
        "controls": [{"kind": "tap", "caption": "To Cellar 7", "text": "", "seen": true, "allSeen": true},
                     {"kind": "field", "caption": "Tap to type", "text": "31\n6", "seen": false,
                      "allSeen": false}]})"));
}

TEST(ScreenDescription, TheWaysOutToPlacesSeenAndToBranchesAllSeenAreMarked)
{
    game::GameOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    game::SeenPlaces seen;
    options.sceneEntered = [&seen](int frame) { seen.entered(frame); };
    game::PlaySession session(options);
    const auto marked = [&] {
        game::ScreenDescription screen = game::describeScreen(session.stage());
        game::markSeenWays(screen, session.scene().frameNumber(), seen);
        std::pair<Lines, Lines> got;  // seen, all seen
        for (const game::ScreenControl& control : screen.controls) {
            if (control.seen)
                got.first.push_back(control.object.lock()->name());
            if (control.allSeen)
                got.second.push_back(control.object.lock()->name());
        }
        std::sort(got.first.begin(), got.first.end());
        std::sort(got.second.begin(), got.second.end());
        return got;
    };
    // Into the hall and on to the hallway (99): only the way back to the hall leads somewhere
    // seen, and most of the house lies beyond the hall.
    testing_support::playSteps(session, script_test::kToFirstLocation + "click q8_btn\n");
    EXPECT_EQ(marked(), (std::pair<Lines, Lines>{{"q10_btn"}, {}}));
    // Into the stairs (100) and the nook beyond them (101), and back: nothing new lies that way.
    // Into the passage (102) but not the nook beyond it: seen, not all seen.
    testing_support::playSteps(session, "click q3_btn\nclick q9_btn\nclick q12_btn\nclick q11_btn\n"
                                        "click q4_btn\nclick q13_btn\n");
    ASSERT_EQ(session.scene().frameNumber(), 99);
    EXPECT_EQ(marked(), (std::pair<Lines, Lines>{{"q10_btn", "q3_btn", "q4_btn"}, {"q3_btn"}}));
}

}  // namespace
