// The title screen, the intro (a storm, the hill and the house, the door closing behind the
// player) and the screen just inside the front door.
#include "colour.h"
#include "scene/story_moments.h"
#include "story_art.h"
#include "story_screens.h"
#include "view_art.h"

#include <algorithm>

namespace art {

using artwork::GradientDirection;
using artwork::Placement;
using artwork::Rect;
using artwork::Shape;

namespace {

constexpr Span kTitleSpan{scene::kStartupFrame, 2};  // the words show from start-up on
constexpr int kTitleFrame = 2;
// The game's name beside the front ends' controls, as every screen's title is, and the line
// under it across the screen.
constexpr Rect kNameRect{kRightOfControls, 24, kCanvasWidth - kMargin - kRightOfControls, 120};
constexpr Rect kTaglineRect{kMargin, kNameRect.y + kNameRect.h + kTargetGap, kCanvasWidth - 2 * kMargin, 64};
constexpr Rect kStartRect{200, 1000, 320, 112};
constexpr std::uint32_t kNightHill = 0x0e1a14;

// The title's storm: a loop in which the rain falls a canvas' height every second, each drop on
// its own phase, and the lightning flashes once, when the sound's thunder expects it.
constexpr int kStormFrames = ticksIn(scene::kTitleStormLoop);
constexpr int kFallFrames = kTicksPerSecond;
constexpr int kDrops = 14;
constexpr double kDropFall = 1500, kDropDrift = -60;
constexpr int kFlash = ticksIn(scene::kTitleFlashAt) + 1;  // the loop's frame 1 is at 0 ms
const std::vector<Vec> kBolt{{120, 260}, {160, 360}, {130, 360}, {180, 480}, {110, 340}, {140, 340}};

Placement faded(Placement p, double alpha)
{
    p.alphaFrom = p.alphaTo = alpha;
    return p;
}

void addSky(Placements& scene, Span span)
{
    scene.push_back(picture(span, kFullCanvas, blend(0x0a0f2a, 0x2a1a3a)));
    scene.push_back(faded(picture(span, {400, 170, 240, 240}, plain(0xe8e4c8, Shape::Ellipse)), 0.12));
    scene.push_back(picture(span, {460, 230, 120, 120}, plain(0xe8e4c8, Shape::Ellipse)));
}

// Rain falling `fall` pixels over the span.
void addRain(Placements& scene, Span span, double fall)
{
    for (int drop = 0; drop < 10; ++drop) {
        const double x = 30 + drop * 70 + (drop % 2) * 30;
        const double y = -300 + (drop % 3) * 140;
        scene.push_back(
            tween(span, {x, y, 24, 90}, {x - 40, y + fall, 24, 90}, 0.6, 0.6, lineLook({{1, 0}, {0, 1}}, 3, 0x8890b0)));
    }
}

// The dark land below the hill, out to the canvas' edges.
void addGround(Placements& scene, Span span)
{
    scene.push_back(polygon(span, {{0, 1000}, {360, 940}, {720, 1000}, {720, 1280}, {0, 1280}}, plain(kNightHill)));
}

// Storm clouds across the sky, drifting by `drift` pixels over the span.
void addClouds(Placements& scene, Span span, double drift)
{
    const Rect puffs[] = {{-80, 300, 300, 110}, {120, 270, 260, 120}, {330, 320, 320, 100}, {540, 290, 280, 120}};
    for (std::size_t i = 0; i < std::size(puffs); ++i) {
        const Rect& r = puffs[i];
        const std::uint32_t grey = i % 2 ? 0x1c1c2e : 0x141424;
        const artwork::Look cloud = plain(grey, Shape::Ellipse);
        scene.push_back(faded(
            drift == 0 ? picture(span, r, cloud) : tween(span, r, {r.x + drift, r.y, r.w, r.h}, 1, 1, cloud), 0.9));
    }
}

}  // namespace

// Roofs, a tower, lit windows and an open door, on top of the hill.
void addHouse(Placements& scene, Span span, const Rect& box, const Rect& grown, std::optional<std::uint32_t> hill)
{
    const auto part = [&](double x, double y, double w, double h) {
        const double sx = box.w / 720, sy = box.h / 600, gx = grown.w / 720, gy = grown.h / 600;
        return std::pair<Rect, Rect>{{box.x + x * sx, box.y + y * sy, w * sx, h * sy},
                                     {grown.x + x * gx, grown.y + y * gy, w * gx, h * gy}};
    };
    const auto add = [&](double x, double y, double w, double h, artwork::Look look) {
        const auto [from, to] = part(x, y, w, h);
        scene.push_back(from == to ? picture(span, from, std::move(look))
                                   : tween(span, from, to, 1, 1, std::move(look)));
    };
    // the hill, then the house on it
    if (hill)
        add(0, 300, 720, 300,
            polygonLook({{0, 0.45}, {0.3, 0.08}, {0.5, 0}, {0.72, 0.1}, {1, 0.5}, {1, 1}, {0, 1}}, *hill));
    add(230, 120, 260, 200, blend(0x2a2230, 0x141018, GradientDirection::Right));
    add(204, 34, 312, 98, polygonLook({{0, 1}, {0.5, 0}, {1, 1}}, 0x4a3c52));  // the roof's edge
    add(210, 40, 300, 90, polygonLook({{0, 1}, {0.5, 0}, {1, 1}}, 0x2e2434));
    add(440, 20, 70, 200, plain(0x241c28));
    add(430, -40, 90, 62, polygonLook({{0, 1}, {0.5, 0}, {1, 1}}, 0x1a121c));
    add(270, 60, 24, 50, plain(0x1a1418));
    for (const double x : {260.0, 400.0})
        add(x, 160, 40, 44, plain(0xffd070));
    add(456, 70, 36, 40, plain(0xffc050));
    add(345, 230, 40, 90, plain(0xffc860));  // the open door, lit from within
    if (hill)
        add(300, 320, 130, 280, polygonLook({{0.35, 0}, {0.65, 0}, {1, 1}, {0, 1}}, 0x2a2a22));
}

artwork::Symbol stormSymbol()
{
    Placements parts;
    const artwork::Look drop = lineLook({{1, 0}, {0, 1}}, 3, 0x8890b0);
    const auto dropAt = [](int d, double t) {
        const double x = 30 + d * 50 + (d % 2) * 20;
        const double y = -200 + (d % 3) * 60;
        return Rect{x + kDropDrift * t, y + kDropFall * t, 24, 90};
    };
    for (int d = 0; d < kDrops; ++d) {
        const int phase = (d * 7) % kFallFrames;
        // Each fall is one tween; one that runs past the loop's end goes on from its start.
        for (int first = 1; first <= kStormFrames;) {
            const int into = (first - 1 + phase) % kFallFrames;
            const int last = std::min(kStormFrames, first + (kFallFrames - 1 - into));
            const int outOf = into + (last - first);
            const auto t = [](int step) { return static_cast<double>(step) / kFallFrames; };
            parts.push_back(tween({first, last}, dropAt(d, t(into)), dropAt(d, t(outOf)), 0.6, 0.6, drop));
            first = last + 1;
        }
    }
    parts.push_back(polygon({kFlash, kFlash + 1}, kBolt, plain(0xe0e8ff)));
    parts.push_back(tween({kFlash, kFlash + 4}, kFullCanvas, kFullCanvas, 0.5, 0, plain(0xdfe6ff)));
    return makeSymbol(kStormSymbol, kStormFrames, std::move(parts));
}

void addTitleScreen(Placements& scene, const MapNames& names)
{
    const ScreenWords& words = wordsOf(kTitleFrame);
    addSky(scene, kTitleSpan);
    addClouds(scene, kTitleSpan, 0);
    addGround(scene, kTitleSpan);
    addHouse(scene, kTitleSpan, {0, 520, 720, 600}, {0, 520, 720, 600}, kNightHill);
    scene.push_back(clip("storm", kStormSymbol, kTitleSpan, kFullCanvas));
    scene.push_back(picture(kTitleSpan, {kNameRect.x - 6, kNameRect.y - 6, kNameRect.w + 12, kNameRect.h + 12},
                            plain(0x8a6a3a, Shape::RoundRect)));
    scene.push_back(picture(kTitleSpan, kNameRect, labelled(std::string(words.title), colour::kPlaque, 68)));
    scene.push_back(picture(kTitleSpan, kTaglineRect, labelled(std::string(words.caption), colour::kCaption, 30)));

    const scene::Binding& start = bindingOf(kTitleFrame, "q_btn");
    const Rect& r = kStartRect;
    scene.push_back(faded(
        picture(onFrame(kTitleFrame), {r.x - 40, r.y - 30, r.w + 80, r.h + 60}, plain(0xff8040, Shape::Ellipse)), 0.2));
    scene.push_back(
        picture(onFrame(kTitleFrame), {r.x - 6, r.y - 6, r.w + 12, r.h + 12}, plain(0xd8a040, Shape::RoundRect)));
    scene.push_back(
        button(std::string(start.control), onFrame(kTitleFrame), r, labelled(storyLabel(start, names), 0x7a1a1a, 48)));
}

void addIntro(Placements& scene)
{
    const Span intro = spanOf(scene::kIntroFrames);
    const int third = (intro.last - intro.first + 1) / 3;
    const Span storm{intro.first, intro.first + third - 1};
    const Span hill{storm.last + 1, storm.last + third};
    const Span door{hill.last + 1, intro.last};
    const Span outside{storm.first, hill.last};

    // the storm, and the hill coming closer through it
    addSky(scene, outside);
    addClouds(scene, outside, 160);
    addGround(scene, outside);
    addHouse(scene, outside, {250, 880, 220, 183}, {-160, 380, 1040, 867}, kNightHill);
    addRain(scene, storm, 1400);
    addRain(scene, hill, 1400);
    const int flash = scene::kIntroFlashFrame;  // the sound's thunder follows it
    scene.push_back(polygon({flash, flash + 1},
                            {{140, 150}, {200, 300}, {160, 300}, {230, 470}, {130, 280}, {170, 280}}, plain(0xe0e8ff)));
    scene.push_back(tween({flash, flash + 4}, kFullCanvas, kFullCanvas, 0.7, 0, plain(0xdfe6ff)));

    // inside: the door swings shut on the night
    const Span closed{scene::kIntroLastFrame, scene::kIntroLastFrame};
    const Span inside{door.first, closed.last};
    const Rect opening{210, 300, 300, 640};
    scene.push_back(picture(inside, kFullCanvas, blend(0x1a140e, 0x060504)));
    scene.push_back(
        picture(inside, {opening.x - 24, opening.y - 24, opening.w + 48, opening.h + 24}, blend(0x4a3420, 0x24180c)));
    scene.push_back(picture(inside, opening, blend(0x2a3050, 0x101828)));
    scene.push_back(tween(door, {opening.x, opening.y + opening.h, opening.w, 320},
                          {opening.x + opening.w / 2 - 10, opening.y + opening.h, 20, 320}, 0.3, 0,
                          polygonLook({{0.3, 0}, {0.7, 0}, {1, 1}, {0, 1}}, 0x8890b0)));
    scene.push_back(tween(door, {opening.x, opening.y, 40, opening.h}, opening, 1, 1,
                          blend(0x6a4424, 0x3a2412, GradientDirection::Right)));
    scene.push_back(picture(closed, opening, blend(0x6a4424, 0x3a2412, GradientDirection::Right)));
    scene.push_back(
        picture(closed, {opening.x + opening.w - 50, opening.y + 330, 18, 18}, plain(0xc8a040, Shape::Ellipse)));
    // One short caption over the whole intro, which lasts 53 ticks: long enough to read it.
    scene.push_back(caption({intro.first, closed.last}, "Shelter, at last?"));
}

void addFrontDoor(Placements& scene, const MapNames& names, const PropPlan& plan)
{
    constexpr int kFrame = 97;
    const ScreenWords& words = wordsOf(kFrame);
    ViewLayout layout;
    layout.span = onFrame(kFrame);
    layout.place = {scene::LocationKind::Junction, "Hall", 0, std::string(words.title)};
    layout.look = lookOf({scene::LocationKind::Junction, "Hall", 0, "Hall"}, 0);
    for (std::uint32_t* c : {&layout.look.palette.wall, &layout.look.palette.farWall, &layout.look.palette.floor})
        *c = darker(*c, 0.35);  // the hall beyond is still dark
    layout.depth = 0.3;
    const scene::Binding& enter = bindingOf(kFrame, "q1_btn");
    layout.exits.push_back({std::string(enter.control), storyLabel(enter, names), Way::Arch});
    layout.prop = plan.onStory.at(kFrame);
    addView(scene, layout);
    scene.push_back(caption(layout.span, words.caption));
    scene.push_back(hint(layout.span, frontDoorHint(names)));
}

}  // namespace art
