// The shipped artwork checked against the game it is drawn for, and against what a player needs:
// controls where the frame actions bind them, every prop placed, touch targets a finger can hit,
// readable labels, and a clue to the door code.
#include "artwork/artwork_loader.h"
#include "components/banner_strip.h"
#include "components/desktop_layout.h"
#include "frontends/overlay/game_overlays.h"
#include "props/prop_table.h"
#include "scene/location_table.h"
#include "scene/story_frames.h"
#include "scene/story_moments.h"
#include "support/contrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using artwork::Placement;
using artwork::PlacementKind;
using artwork::Rect;
using artwork::Symbol;

constexpr const char* kMainScene = "Символ1_1";
constexpr int kSceneFrames = 1158;
constexpr double kLeastTarget = 96;
constexpr double kLeastGap = 16;
constexpr double kLeastContrast = 4.5;

const artwork::Artwork& shipped()
{
    static const artwork::Artwork artwork = artwork::loadArtworkFile(ESCAPE_ARTWORK_PATH);
    return artwork;
}

const Symbol& mainScene()
{
    const Symbol* scene = shipped().find(kMainScene);
    if (!scene)
        throw std::runtime_error("the shipped artwork has no main scene");
    return *scene;
}

// Every held frame of the game with the controls its action binds.
std::vector<scene::HeldFrame> heldFrames()
{
    std::vector<scene::HeldFrame> frames = scene::storyHeldFrames();
    const auto& locations = scene::locationTable();
    frames.insert(frames.end(), locations.begin(), locations.end());
    return frames;
}

std::set<std::string, std::less<>> boundControls()
{
    std::set<std::string, std::less<>> names;
    for (const scene::HeldFrame& frame : heldFrames()) {
        for (const scene::Binding& binding : frame.bindings)
            names.emplace(binding.control);
    }
    return names;
}

std::vector<const Placement*> placementsNamed(const Symbol& symbol, std::string_view name)
{
    std::vector<const Placement*> found;
    for (const Placement& p : symbol.placements) {
        if (p.name == name)
            found.push_back(&p);
    }
    return found;
}

std::string describe(const Rect& r)
{
    std::ostringstream out;
    out << "[" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "]";
    return out.str();
}

TEST(ShippedArtwork, HasTheGamesTickRateCanvasAndFrameCount)
{
    EXPECT_EQ(shipped().ticksPerSecond, 24);
    EXPECT_EQ(shipped().canvasWidth, 720);
    EXPECT_EQ(shipped().canvasHeight, 1280);
    EXPECT_EQ(mainScene().frameCount, kSceneFrames);
}

// A control placed across more frames than its own would carry its handler onto frames where it
// leads somewhere the frame does not mean, so each is placed on its frame and nowhere else.
TEST(ShippedArtwork, PlacesEveryBoundControlOnItsFrameAndOnlyThere)
{
    for (const scene::HeldFrame& frame : heldFrames()) {
        for (const scene::Binding& binding : frame.bindings) {
            const auto placed = placementsNamed(mainScene(), binding.control);
            ASSERT_EQ(placed.size(), 1u) << binding.control << " of frame " << frame.frame;
            const Placement& p = *placed.front();
            const PlacementKind expected = binding.control == "vrag" ? PlacementKind::Clip : PlacementKind::Button;
            EXPECT_EQ(p.kind, expected) << binding.control;
            EXPECT_EQ(p.firstFrame, frame.frame) << binding.control;
            EXPECT_EQ(p.lastFrame, frame.frame) << binding.control;
        }
    }
}

TEST(ShippedArtwork, CodeDoorHasAOneLineEmptyFieldAndItsButton)
{
    const auto field = placementsNamed(mainScene(), scene::kDoorField);
    ASSERT_EQ(field.size(), 1u);
    EXPECT_EQ(field.front()->kind, PlacementKind::TextField);
    EXPECT_TRUE(field.front()->covers(scene::kDoorFrame));
    EXPECT_FALSE(field.front()->multiline);
    EXPECT_EQ(field.front()->text, "");
    // An empty dark display gives no cue that it takes typing: its hint says so.
    EXPECT_FALSE(field.front()->look.label.empty()) << "the door's field has no hint";

    const auto button = placementsNamed(mainScene(), scene::kDoorButton);
    ASSERT_EQ(button.size(), 1u);
    EXPECT_EQ(button.front()->kind, PlacementKind::Button);
    EXPECT_EQ(button.front()->firstFrame, scene::kDoorFrame);
    EXPECT_EQ(button.front()->lastFrame, scene::kDoorFrame);
}

// The enemy takes a click anywhere on its art: nothing inside it may catch the click first.
TEST(ShippedArtwork, EnemyIsMadeOfPicturesOnly)
{
    const auto enemy = placementsNamed(mainScene(), "vrag");
    ASSERT_EQ(enemy.size(), 1u);
    const Symbol* art = shipped().find(enemy.front()->symbol);
    ASSERT_NE(art, nullptr);
    ASSERT_FALSE(art->placements.empty());
    for (const Placement& p : art->placements)
        EXPECT_EQ(p.kind, PlacementKind::Picture) << p.name;
    // Its pictures carry no text, so its own label is what the terminal calls it.
    EXPECT_FALSE(enemy.front()->look.label.empty()) << "the terminal would list the enemy as \"vrag\"";
}

std::string labelOn(const Symbol& symbol, int frame)
{
    std::string label;
    for (std::size_t i : symbol.onFrame(frame))
        label += symbol.placements[i].look.label;
    return label;
}

TEST(ShippedArtwork, EncounterShowsACountdownThatPlaysThroughItsSeconds)
{
    const auto seconds = static_cast<int>(scene::kEncounterTime / std::chrono::seconds{1});
    const Symbol* countdown = nullptr;
    for (std::size_t i : mainScene().onFrame(scene::kEncounterFrame)) {
        const Placement& p = mainScene().placements[i];
        if (p.kind == PlacementKind::Clip && p.name != "vrag")
            countdown = shipped().find(p.symbol);
    }
    ASSERT_NE(countdown, nullptr) << "no countdown clip on frame " << scene::kEncounterFrame;
    const int tps = shipped().ticksPerSecond;
    ASSERT_EQ(countdown->frameCount, seconds * tps);
    for (int second = 0; second < seconds; ++second) {
        const std::string expected = std::to_string(seconds - second);
        EXPECT_EQ(labelOn(*countdown, second * tps + 1), expected);
        EXPECT_EQ(labelOn(*countdown, (second + 1) * tps), expected);
    }
}

// Where each prop stands: the symbol that places it and the span it is placed on there.
struct PropPlace {
    const Symbol* container;
    const Placement* placement;
};

std::map<std::string, std::vector<PropPlace>, std::less<>> propPlaces()
{
    std::map<std::string, std::vector<PropPlace>, std::less<>> places;
    for (const auto& [name, symbol] : shipped().symbols) {
        for (const Placement& p : symbol.placements) {
            if (p.kind == PlacementKind::Clip)
                places[p.symbol].push_back({&symbol, &p});
        }
    }
    return places;
}

TEST(ShippedArtwork, EveryPropIsPlacedOnceWithItsButtonOnEveryFrame)
{
    const auto places = propPlaces();
    for (const props::PropRow& row : props::propTable()) {
        const std::string className(row.className);
        SCOPED_TRACE(className);
        const auto found = places.find(className);
        ASSERT_NE(found, places.end()) << "not placed";
        EXPECT_EQ(found->second.size(), 1u) << "placed more than once";

        const Symbol* prop = shipped().find(className);
        ASSERT_NE(prop, nullptr);
        EXPECT_GE(prop->frameCount, std::max(row.endFrame.value_or(2), 2));

        std::vector<const Placement*> controls;
        for (const Placement& p : prop->placements) {
            if (p.kind != PlacementKind::Picture)
                controls.push_back(&p);
        }
        ASSERT_EQ(controls.size(), 1u) << "the button must be the prop's only control";
        EXPECT_EQ(controls.front()->name, props::buttonName(row.number));
        EXPECT_EQ(controls.front()->kind, PlacementKind::Button);
        EXPECT_EQ(controls.front()->firstFrame, 1);
        EXPECT_EQ(controls.front()->lastFrame, prop->frameCount);
    }
}

// What the pictures of a frame look like: each one's rect and opacity there.
std::vector<std::pair<Rect, double>> picturesOn(const Symbol& symbol, int frame)
{
    std::vector<std::pair<Rect, double>> seen;
    for (std::size_t i : symbol.onFrame(frame)) {
        const Placement& p = symbol.placements[i];
        if (p.kind == PlacementKind::Picture)
            seen.emplace_back(p.rectAt(frame), p.alphaAt(frame));
    }
    return seen;
}

TEST(ShippedArtwork, EveryPropAnimatesAwayFromItsIdlePicture)
{
    for (const props::PropRow& row : props::propTable()) {
        const Symbol* prop = shipped().find(std::string(row.className));
        ASSERT_NE(prop, nullptr) << row.className;
        const int end = row.endFrame.value_or(prop->frameCount);
        EXPECT_NE(picturesOn(*prop, 1), picturesOn(*prop, end)) << row.className;
    }
}

bool isProp(std::string_view symbol)
{
    const auto& table = props::propTable();
    return std::any_of(table.begin(), table.end(), [&](const props::PropRow& row) { return row.className == symbol; });
}

bool isHeldFrame(int frame)
{
    const auto frames = heldFrames();
    return std::any_of(frames.begin(), frames.end(), [&](const scene::HeldFrame& held) { return held.frame == frame; });
}

// A press on a prop holds the timeline around it. Props stand only where that timeline holds
// anyway: on one held frame of the main scene, or in a clip of one frame that itself stands on
// one held frame; so a press never stops the intro, a branch or the ending.
TEST(ShippedArtwork, PropsStandOnlyWhereTheTimelineAroundThemHolds)
{
    int onMainScene = 0, nested = 0;
    for (const Placement& p : mainScene().placements) {
        if (p.kind != PlacementKind::Clip)
            continue;
        const Symbol* clip = shipped().find(p.symbol);
        ASSERT_NE(clip, nullptr) << p.symbol;
        const bool onOneHeldFrame = p.firstFrame == p.lastFrame && isHeldFrame(p.firstFrame);
        if (isProp(p.symbol)) {
            EXPECT_TRUE(onOneHeldFrame) << p.name << " stands on frames " << p.firstFrame << " to " << p.lastFrame;
            ++onMainScene;
            continue;
        }
        for (const Placement& inner : clip->placements) {
            if (inner.kind != PlacementKind::Clip || !isProp(inner.symbol))
                continue;
            EXPECT_EQ(clip->frameCount, 1) << inner.name << " stands in " << p.symbol << ", which plays";
            EXPECT_TRUE(onOneHeldFrame) << inner.name << " stands in " << p.name << " on frames " << p.firstFrame
                                        << " to " << p.lastFrame;
            ++nested;
        }
    }
    EXPECT_GE(nested, 1) << "no prop stands inside a clip";
    EXPECT_EQ(onMainScene + nested, static_cast<int>(props::propTable().size()));
}

// --- touch targets ---

struct Target {
    std::string name;  // with the clips it lies in: cabinet/prop7/w7_btn
    Rect rect;         // on the main scene's canvas
    bool operator==(const Target&) const = default;
};

// The touch targets of a frame, and those that a picture painted later covers: a press there
// would land on the picture instead; and the pictures that carry words (a title's plaque, a
// caption), named by their words.
struct Scan {
    std::vector<Target> targets;
    std::vector<std::string> covered;
    std::vector<Target> words;
};

bool overlap(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

void scan(const Symbol& symbol, int frame, double dx, double dy, const std::string& path, Scan& out);

// A nested clip may stand on any of its own frames whatever its container's frame, so what it
// shows on each of them counts.
void scanClip(const Placement& clip, int frame, double dx, double dy, const std::string& path, Scan& out)
{
    const Symbol* inner = shipped().find(clip.symbol);
    const Rect at = clip.rectAt(frame);
    for (int own = 1; own <= inner->frameCount; ++own) {
        Scan nested;
        scan(*inner, own, dx + at.x, dy + at.y, path + clip.name + "/", nested);
        for (Target& t : nested.targets) {
            if (std::find(out.targets.begin(), out.targets.end(), t) == out.targets.end())
                out.targets.push_back(std::move(t));
        }
        out.covered.insert(out.covered.end(), nested.covered.begin(), nested.covered.end());
        for (Target& w : nested.words) {
            if (std::find(out.words.begin(), out.words.end(), w) == out.words.end())
                out.words.push_back(std::move(w));
        }
    }
}

void scan(const Symbol& symbol, int frame, double dx, double dy, const std::string& path, Scan& out)
{
    static const auto bound = boundControls();
    const std::size_t outside = out.targets.size();  // targets from other symbols lie elsewhere in paint order
    for (std::size_t i : symbol.onFrame(frame)) {
        const Placement& p = symbol.placements[i];
        const Rect r = p.rectAt(frame);
        const Rect onCanvas{r.x + dx, r.y + dy, r.w, r.h};
        if (p.kind == PlacementKind::Button || p.kind == PlacementKind::TextField ||
            (p.kind == PlacementKind::Clip && bound.contains(p.name))) {
            out.targets.push_back({path + p.name, onCanvas});
        } else if (p.kind == PlacementKind::Clip) {
            scanClip(p, frame, dx, dy, path, out);
        } else {
            if (!p.look.label.empty())
                out.words.push_back({path + "\"" + p.look.label + "\"", onCanvas});
            for (std::size_t t = outside; t < out.targets.size(); ++t) {
                if (overlap(out.targets[t].rect, onCanvas))
                    out.covered.push_back(out.targets[t].name + " under the picture " + describe(onCanvas));
            }
        }
    }
}

double gapBetween(const Rect& a, const Rect& b)
{
    const double across = std::max(b.x - (a.x + a.w), a.x - (b.x + b.w));
    const double down = std::max(b.y - (a.y + a.h), a.y - (b.y + b.h));
    return std::max(across, down);
}

TEST(ShippedArtwork, TouchTargetsAreLargeApartUncoveredAndOnTheCanvas)
{
    const auto& artwork = shipped();
    for (int frame = 1; frame <= mainScene().frameCount; ++frame) {
        Scan found;
        scan(mainScene(), frame, 0, 0, "", found);
        for (const std::string& covered : found.covered)
            ADD_FAILURE() << "frame " << frame << ": " << covered;
        const auto& targets = found.targets;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const Target& a = targets[i];
            SCOPED_TRACE("frame " + std::to_string(frame) + ", " + a.name + " " + describe(a.rect));
            EXPECT_GE(a.rect.w, kLeastTarget);
            EXPECT_GE(a.rect.h, kLeastTarget);
            EXPECT_GE(a.rect.x, 0);
            EXPECT_GE(a.rect.y, 0);
            EXPECT_LE(a.rect.x + a.rect.w, artwork.canvasWidth);
            EXPECT_LE(a.rect.y + a.rect.h, artwork.canvasHeight - components::kBannerStripHeight)
                << "under the banner's strip";
            for (std::size_t j = i + 1; j < targets.size(); ++j)
                EXPECT_GE(gapBetween(a.rect, targets[j].rect), kLeastGap)
                    << "too close to " << targets[j].name << " " << describe(targets[j].rect);
        }
    }
}

// The controls drawn over the game (the sound switch and any beside it) take every tap on them
// first, so none may lie on or near a control of any frame, of the services component, or of
// each other; and as they are drawn over the game, none may hide the words of a frame (a
// title's plaque, a caption).
TEST(ShippedArtwork, EveryOverlayControlLiesClearOfEveryTouchTargetAndWordsOfEveryFrameAndOfTheServicesButtons)
{
    // The services component's buttons: the advert's Close and the dialogs' buttons.
    std::vector<Rect> services = components::desktop_layout::advert().targets;
    services.erase(services.begin() + 1);  // the advert's body, which takes a tap anywhere else
    for (const auto& buttons : std::vector<std::vector<std::string>>{{"OK"}, {"No", "Yes"}, {"A", "B", "C"}}) {
        const auto drawn = components::desktop_layout::dialog("A title", "A message", buttons);
        services.insert(services.end(), drawn.targets.begin(), drawn.targets.end());
    }
    std::vector<Rect> overlays;
    for (const overlay::Control& control : overlay::gameOverlays({}))
        overlays.push_back(control.target);
    ASSERT_FALSE(overlays.empty());
    for (std::size_t i = 0; i < overlays.size(); ++i) {
        const Rect& control = overlays[i];
        SCOPED_TRACE("the overlay control at " + describe(control));
        EXPECT_GE(control.w, kLeastTarget);
        EXPECT_GE(control.h, kLeastTarget);
        EXPECT_GE(control.x, 0);
        EXPECT_GE(control.y, 0);
        EXPECT_LE(control.x + control.w, shipped().canvasWidth);
        EXPECT_LE(control.y + control.h, shipped().canvasHeight - components::kBannerStripHeight)
            << "in the banner's strip";
        for (int frame = 1; frame <= mainScene().frameCount; ++frame) {
            Scan found;
            scan(mainScene(), frame, 0, 0, "", found);
            for (const Target& t : found.targets)
                EXPECT_GE(gapBetween(control, t.rect), kLeastGap)
                    << "frame " << frame << ": too close to " << t.name << " " << describe(t.rect);
            for (const Target& w : found.words)
                EXPECT_GE(gapBetween(control, w.rect), kLeastGap)
                    << "frame " << frame << ": too close to the words " << w.name << " " << describe(w.rect);
        }
        for (const Rect& button : services)
            EXPECT_FALSE(overlap(control, button)) << "lies over the services' button " << describe(button);
        for (std::size_t j = i + 1; j < overlays.size(); ++j)
            EXPECT_GE(gapBetween(control, overlays[j]), kLeastGap)
                << "too close to the one at " << describe(overlays[j]);
    }
}

// The sound's thunder answers the title's lightning at the moments of scene/story_moments.h: the
// storm's picture must flash then, on a loop of that length that starts with the start-up frame.
TEST(ShippedArtwork, TheTitlesLightningFlashesWhenTheSoundsThunderComes)
{
    const int tps = shipped().ticksPerSecond;
    std::vector<int> flashes;
    for (const Placement& p : mainScene().placements) {
        if (p.kind != PlacementKind::Clip || !p.covers(scene::kTitleFrame))
            continue;
        const Symbol* storm = shipped().find(p.symbol);
        ASSERT_NE(storm, nullptr) << p.symbol;
        EXPECT_EQ(p.firstFrame, scene::kStartupFrame) << p.name << " should start with the start-up frame";
        EXPECT_EQ(storm->frameCount, scene::kTitleStormLoop * tps / std::chrono::seconds{1}) << p.name << "'s loop";
        for (const Placement& part : storm->placements) {
            if (part.rect == Rect{0, 0, shipped().canvasWidth, shipped().canvasHeight} && part.alphaFrom > 0)
                flashes.push_back(part.firstFrame);
        }
    }
    // A clip's frame n shows n - 1 ticks after it was placed.
    EXPECT_EQ(flashes, std::vector<int>{static_cast<int>(scene::kTitleFlashAt * tps / std::chrono::seconds{1}) + 1})
        << "the title's flashes";
}

// --- text ---

using testing_colour::contrast;
using testing_colour::luminance;

// The colours a look's shape is filled with: its fill, and where it blends, the colour it
// blends to.
std::vector<std::uint32_t> groundsOf(const artwork::Look& look)
{
    std::vector<std::uint32_t> grounds{look.fill};
    if (look.gradient)
        grounds.push_back(look.gradient->to);
    return grounds;
}

TEST(ShippedArtwork, EveryLabelIsLightOnItsOwnOpaqueDarkGround)
{
    for (const auto& [name, symbol] : shipped().symbols) {
        for (const Placement& p : symbol.placements) {
            if (p.look.label.empty() && p.kind != PlacementKind::TextField)
                continue;
            if (p.kind == PlacementKind::Clip)
                continue;  // a clip's own label is not drawn: it names the clip for the terminal
            SCOPED_TRACE(name + ": \"" + p.look.label + "\" " + p.name + " " + describe(p.rect));
            EXPECT_NE(p.look.shape, artwork::Shape::None);
            EXPECT_EQ(p.alphaFrom, 1.0);
            EXPECT_EQ(p.alphaTo, 1.0);
            for (const std::uint32_t ground : groundsOf(p.look)) {
                EXPECT_GT(luminance(p.look.ink), luminance(ground));
                EXPECT_GE(contrast(p.look.ink, ground), kLeastContrast) << "on #" << std::hex << ground;
            }
        }
    }
}

// The enemy stands out from what lies behind it: the large parts of its figure (each picture of
// it at least a tenth the size of the largest) against every picture painted before it on its
// frame where they overlap, in each of their colours. What lies behind must be opaque, or it
// could not be told what shows through.
TEST(ShippedArtwork, EnemyStandsOutFromWhatLiesBehindIt)
{
    constexpr double kLeastEnemyContrast = 3;
    const auto enemy = placementsNamed(mainScene(), "vrag");
    ASSERT_EQ(enemy.size(), 1u);
    const Placement& clip = *enemy.front();
    const Symbol* figure = shipped().find(clip.symbol);
    ASSERT_NE(figure, nullptr);

    std::vector<const Placement*> behind;
    for (std::size_t i : mainScene().onFrame(scene::kEncounterFrame)) {
        const Placement& p = mainScene().placements[i];
        if (&p == &clip)
            break;
        if (p.kind == PlacementKind::Picture && overlap(p.rectAt(scene::kEncounterFrame), clip.rect))
            behind.push_back(&p);
    }
    ASSERT_FALSE(behind.empty());

    const auto area = [](const Placement& p) { return p.rect.w * p.rect.h; };
    double largest = 0;
    for (const Placement& part : figure->placements)
        largest = std::max(largest, area(part));
    int parts = 0;
    for (const Placement& part : figure->placements) {
        if (area(part) < largest / 10)
            continue;
        ++parts;
        for (const Placement* back : behind) {
            SCOPED_TRACE("enemy part " + describe(part.rect) + " over " + describe(back->rect));
            EXPECT_EQ(back->alphaAt(scene::kEncounterFrame), 1.0) << "translucent";
            for (const std::uint32_t front : groundsOf(part.look)) {
                for (const std::uint32_t ground : groundsOf(back->look))
                    EXPECT_GE(contrast(front, ground), kLeastEnemyContrast)
                        << "#" << std::hex << front << " on #" << ground;
            }
        }
    }
    EXPECT_GT(parts, 0);
}

// The way out of the encounter is no smaller a choice than the figure that catches the player,
// and its words are as large as a caption's.
TEST(ShippedArtwork, EncountersWayOutIsAsLargeAsTheFigure)
{
    const auto run = placementsNamed(mainScene(), "vrag2");
    const auto enemy = placementsNamed(mainScene(), "vrag");
    ASSERT_EQ(run.size(), 1u);
    ASSERT_EQ(enemy.size(), 1u);
    const auto area = [](const Rect& r) { return r.w * r.h; };
    EXPECT_GE(area(run.front()->rect), 0.7 * area(enemy.front()->rect))
        << "the stairs " << describe(run.front()->rect) << ", the figure " << describe(enemy.front()->rect);
    EXPECT_GE(run.front()->look.fontSize, 30);
}

// The title of a frame: its topmost labelled picture.
std::string titleOf(int frame)
{
    const Placement* title = nullptr;
    for (std::size_t i : mainScene().onFrame(frame)) {
        const Placement& p = mainScene().placements[i];
        if (p.kind == PlacementKind::Picture && !p.look.label.empty() && (!title || p.rect.y < title->rect.y))
            title = &p;
    }
    return title ? title->look.label : "";
}

// A button's label names the screen it leads to by that screen's title, and every button says
// something.
TEST(ShippedArtwork, MapButtonsNameTheTitleOfWhereTheyLead)
{
    for (const scene::HeldFrame& location : scene::locationTable()) {
        EXPECT_NE(titleOf(location.frame), "") << "location " << location.frame;
        for (const scene::Binding& binding : location.bindings) {
            if (binding.target < scene::kFirstLocation)
                continue;  // the title screen, named by what it is rather than its picture
            const auto placed = placementsNamed(mainScene(), binding.control);
            ASSERT_EQ(placed.size(), 1u) << binding.control;
            const std::string& label = placed.front()->look.label;
            const std::string title = titleOf(binding.target);
            EXPECT_TRUE(label.size() > title.size() && label.ends_with(" " + title))
                << binding.control << " on " << location.frame << " says \"" << label
                << "\", leads to a screen titled \"" << title << "\"";
        }
    }
    for (const auto& [name, symbol] : shipped().symbols) {
        for (const Placement& p : symbol.placements)
            EXPECT_TRUE(p.kind != PlacementKind::Button || !p.look.label.empty()) << name << ": " << p.name;
    }
}

// The title holds until the player starts, and its storm goes on meanwhile: a clip of pictures
// only (so no control of the game), in which the rain falls and the lightning flashes.
TEST(ShippedArtwork, TheTitlesRainFallsAndItsLightningFlashesWhileItHolds)
{
    constexpr int kTitle = 2;
    const Symbol* storm = nullptr;
    for (std::size_t i : mainScene().onFrame(kTitle)) {
        const Placement& p = mainScene().placements[i];
        if (p.kind == PlacementKind::Clip)
            storm = shipped().find(p.symbol);
    }
    ASSERT_NE(storm, nullptr) << "nothing on the title plays by itself";
    int falling = 0, flashes = 0;
    for (const Placement& p : storm->placements) {
        EXPECT_EQ(p.kind, PlacementKind::Picture);
        EXPECT_TRUE(p.look.label.empty()) << p.look.label;
        if (p.to && p.to->y > p.rect.y)
            ++falling;
        if (p.rect.w >= shipped().canvasWidth && p.rect.h >= shipped().canvasHeight && p.alphaFrom > 0)
            ++flashes;
    }
    EXPECT_GE(falling, 10) << "drops falling";
    EXPECT_GE(flashes, 1) << "flashes over the whole canvas";
    // Every frame of its loop has rain on it.
    for (int frame = 1; frame <= storm->frameCount; ++frame)
        EXPECT_GE(storm->onFrame(frame).size(), 10u) << "frame " << frame << " of the storm";
}

// The intro plays by itself, so each of its words must stay long enough to be read: 1.5 s and
// 0.2 s a word, counted over the frames the intro really shows (frame 55 jumps over 56 to 95).
TEST(ShippedArtwork, EveryCaptionOfTheIntroStaysLongEnoughToRead)
{
    std::vector<int> shown;
    for (int f = scene::kIntroFrames.first; f <= scene::kIntroFrames.last; ++f)
        shown.push_back(f);
    shown.push_back(scene::kIntroLastFrame);
    int captions = 0;
    for (const Placement& p : mainScene().placements) {
        if (p.look.label.empty())
            continue;
        const auto onScreen = std::count_if(shown.begin(), shown.end(), [&](int f) { return p.covers(f); });
        if (onScreen == 0)
            continue;
        ++captions;
        std::istringstream words(p.look.label);
        const auto count =
            std::distance(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
        const double seconds = static_cast<double>(onScreen) / shipped().ticksPerSecond;
        EXPECT_GE(seconds, 1.5 + 0.2 * static_cast<double>(count))
            << "\"" << p.look.label << "\" (" << count << " words) shows for " << onScreen << " frames";
    }
    EXPECT_GT(captions, 0) << "the intro says nothing";
}

TEST(ShippedArtwork, OneLocationShowsTheDoorCode)
{
    std::vector<int> clueFrames;
    for (const Placement& p : mainScene().placements) {
        std::string digits;
        for (char c : p.look.label) {
            if (std::isdigit(static_cast<unsigned char>(c)))
                digits += c;
        }
        if (p.kind == PlacementKind::Picture && digits == scene::kDoorCode)
            clueFrames.push_back(p.firstFrame);
    }
    ASSERT_EQ(clueFrames.size(), 1u);
    EXPECT_GE(clueFrames.front(), scene::kFirstLocation);
    EXPECT_LE(clueFrames.front(), scene::kLastLocation);
}

}  // namespace
