// Prop clips as a player meets them: pressed on a location or a story screen, again mid-animation.
// Where each prop stands is read from the shipped artwork.
#include "artwork/artwork_loader.h"
#include "props/prop_table.h"
#include "support/journey.h"
#include "support/run_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace script_test;

namespace {

// Reads the artwork on first use and keeps it for the rest of the process. placementOf hands out
// pointers into it, so the object has to outlive the tests that hold them.
const artwork::Artwork& shippedArtwork()
{
    static const artwork::Artwork artwork = artwork::loadArtworkFile(ESCAPE_ARTWORK_PATH);
    return artwork;
}

// The main scene's placement of the prop, or null when the prop stands inside another clip.
const artwork::Placement* placementOf(const props::PropRow& prop)
{
    // The first matching clip in placement order wins; later placements of the same symbol are not
    // looked at.
    for (const auto& p : shippedArtwork().find("Символ1_1")->placements) {
        if (p.kind == artwork::PlacementKind::Clip && p.symbol == prop.className)
            return &p;
    }
    return nullptr;
}

// A prop of the table placed on one location frame and matching `wanted`.
template <typename Wanted>
std::optional<std::pair<props::PropRow, int>> propOnALocation(Wanted wanted)
{
    for (const auto& prop : props::propTable()) {
        const artwork::Placement* p = placementOf(prop);
        // A placement that spans one frame ties the prop to a single location, so its firstFrame
        // alone tells a test where to go. Props on story screens fail the range check.
        if (p && p->firstFrame == p->lastFrame && p->firstFrame >= scene::kFirstLocation &&
            p->firstFrame <= scene::kLastLocation && wanted(prop))
            return std::make_pair(prop, p->firstFrame);
    }
    return std::nullopt;
}

// Starts from a fresh game each time: the fixed opening leads to the first location and wayBetween
// adds the steps from there to `frame`.
std::string toLocation(int frame) { return kToFirstLocation + wayBetween(scene::kFirstLocation, frame); }

// Builds the trace line that the script's `state` command should leave. `frame` is the prop's own
// frame, not the main scene's.
std::string stateLine(const props::PropRow& prop, int frame, const char* mode)
{
    return "state " + props::buttonName(prop.number) + " " + std::to_string(frame) + " " + mode;
}

TEST(Props, APressOnAHeldLocationPlaysToTheEndFrameAndLeavesTheLocationAsItWas)
{
    // An end frame above 3 keeps `end - 3` at one tick or more, so the playing state just before
    // the end is a different frame from the one right after the press.
    auto found = propOnALocation([](const props::PropRow& p) { return p.endFrame && *p.endFrame > 3; });
    ASSERT_TRUE(found);
    const auto& [prop, location] = *found;
    const std::string button = props::buttonName(prop.number);
    const int end = *prop.endFrame;
    // The press itself moves the prop to frame 2. With an end frame of 10, 7 ticks bring it to 9,
    // still playing, the next tick to 10, held, and five more leave it there.
    auto run =
        runScript(toLocation(location) + "shown\nstate " + button + "\npress " + button + "\nrelease\n" + "state " +
                  button + "\ntick " + std::to_string(end - 3) + "\nstate " + button + "\ntick\nstate " + button +
                  "\ntick 5\nstate " + button + "\nexpect frame " + std::to_string(location) + " held\nshown\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto states = only(run.trace, "state ");
    EXPECT_EQ(states, (std::vector<std::string>{stateLine(prop, 1, "held"), stateLine(prop, 2, "playing"),
                                                stateLine(prop, end - 1, "playing"), stateLine(prop, end, "held"),
                                                stateLine(prop, end, "held")}));
    const auto shown = only(run.trace, "shown ");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], shown[1]) << "the location's controls stay as they were";
}

// No prop stands in the intro, which plays by itself: a press there would stop it. The screen
// that ends it holds a prop, which plays while the screen stays as it is.
TEST(Props, TheIntroShowsNoneAndTheScreenAfterItHoldsWhileItsPropPlays)
{
    constexpr int kAfterIntro = 97;
    const props::PropRow* onScreen = nullptr;
    // The pointer kept here refers to a row of the table, so the table must outlive the loop.
    for (const auto& prop : props::propTable()) {
        const artwork::Placement* p = placementOf(prop);
        if (p && p->firstFrame == kAfterIntro && p->lastFrame == kAfterIntro)
            onScreen = &prop;
    }
    ASSERT_NE(onScreen, nullptr) << "a prop stands on frame " << kAfterIntro;
    ASSERT_TRUE(onScreen->endFrame);
    const std::string button = props::buttonName(onScreen->number);
    // The 5 and 48 ticks add up to the 53 that kToFirstLocation uses, but the script stops before
    // the click that leaves frame 97. The first `shown` falls inside the intro.
    auto run = runScript("tick\nclick q_btn\ntick 5\nshown\ntick 48\nexpect frame 97 held\npress " + button +
                         "\nrelease\ntick " + std::to_string(*onScreen->endFrame + 5) +
                         "\nexpect frame 97 held\nstate " + button + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // A bare "shown" with nothing after it is an empty list of controls.
    EXPECT_EQ(only(run.trace, "shown"), (std::vector<std::string>{"shown"})) << "the intro shows no control";
    EXPECT_EQ(only(run.trace, "state "), (std::vector<std::string>{stateLine(*onScreen, *onScreen->endFrame, "held")}));
}

TEST(Props, ASecondPressDuringTheAnimationRestartsItFromFrameTwo)
{
    // The end frame must lie beyond 7, the frame reached before the second click, or the prop
    // would already be at rest.
    auto found = propOnALocation([](const props::PropRow& p) { return p.endFrame && *p.endFrame > 10; });
    ASSERT_TRUE(found);
    const auto& [prop, location] = *found;
    const std::string button = props::buttonName(prop.number);
    // The click puts the prop on frame 2 and five ticks take it to 7. The second click must bring
    // it back to 2, not let it run on.
    auto run = runScript(toLocation(location) + "click " + button + "\ntick 5\nstate " + button + "\nclick " + button +
                         "\nstate " + button + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(only(run.trace, "state "),
              (std::vector<std::string>{stateLine(prop, 7, "playing"), stateLine(prop, 2, "playing")}));
}

TEST(Props, EndFrameTwoShowsFrameTwoAndHoldsAndTheThreeWithoutOneAreIdleAgainAfterAPass)
{
    int checked = 0;
    for (const auto& prop : props::propTable()) {
        // Keeps the props that end on frame 2 and those with no end frame.
        if (prop.endFrame && *prop.endFrame != 2)
            continue;
        const artwork::Placement* p = placementOf(prop);
        ASSERT_NE(p, nullptr) << prop.className;
        const std::string button = props::buttonName(prop.number);
        const int frames = shippedArtwork().find(std::string(prop.className))->frameCount;
        // Without an end frame the clip wraps round. With 20 frames, the press shows frame 2, 18
        // ticks reach frame 20 and the 19th returns to 1. With end frame 2, the ten ticks show
        // that it does not move on.
        const std::string afterPress = prop.endFrame ? "tick 10\n" : "tick " + std::to_string(frames - 1) + "\n";
        auto run = runScript(toLocation(p->firstFrame) + "press " + button + "\nrelease\n" + afterPress + "state " +
                             button + "\npress " + button + "\nstate " + button + "\n");
        ASSERT_EQ(run.exitCode, 0) << prop.className << ": " << run.errors;
        const int rest = prop.endFrame ? 2 : 1;
        // The second press tells the two kinds apart: one stays held on frame 2, the other starts
        // playing again from there.
        EXPECT_EQ(only(run.trace, "state "),
                  (std::vector<std::string>{stateLine(prop, rest, "held"),
                                            stateLine(prop, 2, prop.endFrame ? "held" : "playing")}))
            << prop.className;
        ++checked;
    }
    // Guards against a loop that passes because it skipped rows. Only the sum of both kinds is
    // checked.
    EXPECT_EQ(checked, 7);
}

TEST(Props, APropCreatedAnewStartsIdleOnFrameOne)
{
    // Three ticks after the click the prop is on frame 5, well short of its end. A clip kept
    // across the visit would therefore come back on a later frame than 1.
    auto found = propOnALocation([](const props::PropRow& p) { return p.endFrame && *p.endFrame > 10; });
    ASSERT_TRUE(found);
    const auto& [prop, location] = *found;
    const std::string button = props::buttonName(prop.number);
    // Leave by a control that leads to another location, and come back.
    const auto& bindings = scene::locationTable()[static_cast<std::size_t>(location - scene::kFirstLocation)].bindings;
    // Takes the first control whose target is itself a location, because the way back is worked
    // out from that target.
    const auto& binding = *std::find_if(bindings.begin(), bindings.end(), [](const scene::Binding& b) {
        return b.target >= scene::kFirstLocation && b.target <= scene::kLastLocation;
    });
    auto run = runScript(toLocation(location) + "click " + button + "\ntick 3\nclick " + std::string(binding.control) +
                         "\n" + wayBetween(binding.target, location) + "state " + button + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(only(run.trace, "state "), (std::vector<std::string>{stateLine(prop, 1, "held")}));
}

}  // namespace
