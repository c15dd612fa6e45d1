// How the terminal front end reads a screen from the display list: which text is the title, what
// else is told, and which controls are numbered, under which labels.
#include "engine/handler.h"
#include "engine/stage.h"
#include "frontends/text/screen_text.h"
#include "support/small_artwork.h"

#include <gtest/gtest.h>

#include <string>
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

artwork::Artwork sample()
{
    Placement hidden = text({0, 0, 100, 40}, "Hidden");
    hidden.alphaFrom = hidden.alphaTo = 0;
    Placement field = at(place("code", PlacementKind::TextField, 1, 1), {0, 600, 400, 100});
    field.text = "12";
    const auto clip = [](std::string name, std::string symbol, double y) {
        return at(place(std::move(name), PlacementKind::Clip, 1, 1, std::move(symbol)), {0, y, 200, 200});
    };
    return ArtworkBuilder()
        .symbol("Root", 1,
                {at(place("", PlacementKind::Picture, 1, 1), {0, 0, 720, 1280}),  // a backdrop: no text
                 text({32, 150, 600, 100}, "A caption"), text({32, 30, 600, 96}, "The Title", 40),
                 text({32, 30, 200, 96}, "Small at the same height", 28), hidden,
                 text({32, 300, 600, 100}, "A caption"),
                 at(place("go", PlacementKind::Button, 1, 1), {32, 700, 300, 96}, "Go on"),
                 at(place("bare", PlacementKind::Button, 1, 1), {32, 820, 300, 96}), field, clip("enemy", "Enemy", 400),
                 clip("ticker", "Ticker", 900), clip("prop", "Prop", 1000), clip("blank", "Blank", 1100),
                 at(clip("figure", "Enemy", 1150), {0, 1150, 200, 100}, "Face it")})
        .symbol("Enemy", 1, {text({0, 0, 100, 100}, "Eyes")})
        .symbol("Ticker", 1, {text({0, 0, 100, 100}, "7")})
        .symbol("Prop", 1,
                {text({0, 0, 100, 100}, "Vase picture"),
                 at(place("w1_btn", PlacementKind::Button, 1, 1), {0, 100, 100, 96}, "Vase")})
        .symbol("Blank", 1, {at(place("", PlacementKind::Picture, 1, 1), {0, 0, 100, 100})})
        .build();
}

TEST(ScreenText, TitleTextsFieldAndTheControlsThatTakeATap)
{
    engine::Stage stage(sample());
    stage.startRoot("Root", true);
    const auto handler = engine::makeHandler("h", [](const engine::PointerNotice&) {});
    stage.findShown("enemy")->clickHandlers().add(handler);
    stage.findShown("blank")->pressHandlers().add(handler);
    stage.findShown("figure")->clickHandlers().add(handler);

    const textfront::Screen screen = textfront::readScreen(stage);
    // The topmost text is the title, the larger of two at one height. A clip is numbered when
    // something is bound to it, under its own label, or the texts drawn inside it, or else its
    // name; a clip with a
    // button inside is tapped through the button, and a clip nobody listens to is only shown.
    EXPECT_EQ(textfront::screenLines(screen),
              (Lines{"== The Title ==", "A caption", "Small at the same height", "7", "Vase picture",
                     "Text field: \"12\" (type TEXT to change it)", "1. Go on", "2. bare", "3. Eyes", "4. Vase",
                     "5. blank", "6. Face it"}));

    const std::vector<std::string> names = {"go", "bare", "enemy", "w1_btn", "blank", "figure"};
    ASSERT_EQ(screen.controls.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(screen.controls[i].control.lock(), stage.findShown(names[i])) << names[i];
    ASSERT_EQ(screen.fields.size(), 1u);
    EXPECT_EQ(screen.fields[0].field.lock(), stage.findShown("code"));
}

TEST(ScreenText, AScreenWithoutTextHasNoTitle)
{
    engine::Stage stage(ArtworkBuilder()
                            .symbol("Root", 1, {at(place("go", PlacementKind::Button, 1, 1), {0, 0, 96, 96}, "Go")})
                            .build());
    stage.startRoot("Root", true);
    EXPECT_EQ(textfront::screenLines(textfront::readScreen(stage)), Lines{"1. Go"});
}

}  // namespace
