// The encounter: a pale figure coming down a dark corridor while a countdown runs, the stairs
// to run for, the failure branch and the retry screen.
#include "colour.h"
#include "exit_art.h"
#include "room_view.h"
#include "story_art.h"
#include "story_screens.h"
#include "view_art.h"

#include <chrono>

namespace art {

using artwork::GradientDirection;
using artwork::Placement;
using artwork::Rect;
using artwork::Shape;

namespace {

constexpr std::string_view kEnemyControl = "vrag";  // a clip: the enemy itself is the control
constexpr double kCorridorDepth = 0.22;
// The two choices side by side, each about half the width: the stairs on the left wall, the
// figure coming down the corridor on the right.
constexpr Rect kEnemyRect{368, 280, 320, 772};
constexpr double kStairsNear = 24, kStairsFar = 272;      // from the canvas' left edge
constexpr double kStairsBottom = 0.07, kStairsTop = 0.7;  // of the wall's height: clear of the banner
constexpr int kChoiceFont = 34;
constexpr double kCountdownSide = 128;
constexpr int kApproachSteps = 6;  // strokes of its sway as it comes

// The corridor's colours: all dark, so that the pale figure stands out against every one.
constexpr std::uint32_t kCorridorWall = 0x1e1a26;
constexpr std::uint32_t kCorridorFar = 0x120f18;
constexpr std::uint32_t kCorridorFloor = 0x18141c;
constexpr std::uint32_t kCorridorCeiling = 0x0c0a10;
constexpr std::uint32_t kRobe = 0xe6e2ee, kRobeShade = 0xaaa6be;

void drawCorridor(Placements& scene, Span span, const RoomView& room)
{
    scene.push_back(polygon(span, room.ceiling(), blend(0x050408, kCorridorCeiling)));
    scene.push_back(polygon(span, room.leftWall(), blend(0x08070c, kCorridorWall, GradientDirection::Right)));
    scene.push_back(polygon(span, room.rightWall(), blend(kCorridorWall, 0x08070c, GradientDirection::Right)));
    scene.push_back(polygon(span, room.floor(), blend(kCorridorFloor, 0x060508)));
    scene.push_back(picture(span, room.farWall(), plain(kCorridorFar)));
}

// Where the figure stands, in the enemy's own canvas, as it comes from the far end (t = 0) to
// right before the player (t = 1), swaying from side to side.
Rect figureAt(double t, int stroke)
{
    const double farW = 90, farH = 210, nearW = kEnemyRect.w - 60, nearH = kEnemyRect.h - 12;
    const double w = farW + (nearW - farW) * t, h = farH + (nearH - farH) * t;
    // it starts at the corridor's far end, right of the middle, and ends right before the player
    const double farCentre = kCanvasWidth / 2 + 70 - kEnemyRect.x;
    const double farBottom = RoomView(kCorridorDepth).farWall().y + RoomView(kCorridorDepth).farWall().h - kEnemyRect.y;
    const double sway = (stroke % 2 ? 1 : -1) * w * 0.06;
    const double centre = farCentre + (kEnemyRect.w / 2 - farCentre) * t + sway;
    const double bottom = farBottom + (kEnemyRect.h - farBottom) * t;
    return {centre - w / 2, bottom - h, w, h};
}

Rect within(const Rect& box, double u0, double v0, double u1, double v1)
{
    return {box.x + box.w * u0, box.y + box.h * v0, box.w * (u1 - u0), box.h * (v1 - v0)};
}

struct Part {
    double u0, v0, u1, v1;
    artwork::Look look;
};

std::vector<Part> figureParts()
{
    artwork::Look robe = polygonLook({{0.3, 0},
                                      {0.7, 0},
                                      {0.88, 0.9},
                                      {0.8, 1},
                                      {0.7, 0.92},
                                      {0.6, 1},
                                      {0.5, 0.93},
                                      {0.4, 1},
                                      {0.3, 0.92},
                                      {0.2, 1},
                                      {0.12, 0.9}},
                                     kRobe);
    robe.gradient = artwork::Gradient{kRobeShade, GradientDirection::Right};
    return {
        {0.0, 0.18, 0.36, 0.5, polygonLook({{1, 0}, {1, 0.3}, {0.2, 1}, {0, 0.85}}, kRobeShade)},  // reaching arms
        {0.64, 0.18, 1.0, 0.5, polygonLook({{0, 0}, {1, 0.85}, {0.8, 1}, {0, 0.3}}, kRobeShade)},
        {0.0, 0.16, 1.0, 1.0, robe},
        {0.34, 0.0, 0.66, 0.22, plain(kRobe, Shape::Ellipse)},     // the hood
        {0.41, 0.06, 0.59, 0.2, plain(0x120810, Shape::Ellipse)},  // where its face should be
        {0.43, 0.1, 0.48, 0.14, plain(0xff3020, Shape::Ellipse)},  // eyes
        {0.52, 0.1, 0.57, 0.14, plain(0xff3020, Shape::Ellipse)},
    };
}

}  // namespace

void addFigure(Placements& scene, Span span, const Rect& from, const Rect& to, double alphaFrom, double alphaTo)
{
    for (const Part& part : figureParts())
        scene.push_back(tween(span, within(from, part.u0, part.v0, part.u1, part.v1),
                              within(to, part.u0, part.v0, part.u1, part.v1), alphaFrom, alphaTo, part.look));
}

artwork::Symbol enemySymbol()
{
    const int frames = ticksIn(scene::kEncounterTime);
    const int stroke = frames / kApproachSteps;
    std::vector<Placement> pictures;
    for (const Part& part : figureParts()) {
        for (int k = 0; k < kApproachSteps; ++k) {
            const Span span{k * stroke + 1, k + 1 == kApproachSteps ? frames : (k + 1) * stroke};
            const Rect from = figureAt(static_cast<double>(k) / kApproachSteps, k);
            const Rect to = figureAt(static_cast<double>(k + 1) / kApproachSteps, k + 1);
            pictures.push_back(tween(span, within(from, part.u0, part.v0, part.u1, part.v1),
                                     within(to, part.u0, part.v0, part.u1, part.v1), 1, 1, part.look));
        }
    }
    return makeSymbol(kEnemySymbol, frames, std::move(pictures));
}

artwork::Symbol countdownSymbol()
{
    const int seconds = static_cast<int>(scene::kEncounterTime / std::chrono::seconds{1});
    std::vector<Placement> parts;
    const Rect whole{0, 0, kCountdownSide, kCountdownSide};
    for (int shown = seconds; shown >= 1; --shown) {
        const int first = (seconds - shown) * kTicksPerSecond + 1;
        const Span second{first, first + kTicksPerSecond - 1};
        // a beat each second: a glow that swells and fades behind the number
        parts.push_back(tween(second, {24, 24, 80, 80}, whole, 0.9, 0.1, plain(0xff5040, Shape::Ellipse)));
        parts.push_back(picture(second, {12, 12, kCountdownSide - 24, kCountdownSide - 24},
                                labelled(std::to_string(shown), colour::kDanger, 72, Shape::Ellipse)));
    }
    return makeSymbol(kCountdownSymbol, seconds * kTicksPerSecond, std::move(parts));
}

void addEncounter(Placements& scene, const MapNames& names)
{
    const Span here = onFrame(scene::kEncounterFrame);
    const RoomView room(kCorridorDepth);
    drawCorridor(scene, here, room);
    // light comes down the stairs: the way to run stands out in the dark
    const scene::Binding& run = bindingOf(scene::kEncounterFrame, "vrag2");
    const Quad opening = room.leftWallPatch(kStairsNear, kStairsFar, kStairsBottom, kStairsTop);
    const Slot slot{Side::Left, opening, opening.bounds()};
    const Palette palette{kCorridorWall, kCorridorFar, kCorridorFloor, kCorridorCeiling, 0x3a2a1a, 0x6a3a3a, 0xffe0a0};
    ExitArt stairs = drawExit(slot, Way::StairsUp, std::string(run.control), storyLabel(run, names), palette, here);
    scene.insert(scene.end(), stairs.art.begin(), stairs.art.end());
    stairs.button.look = signLook(slot.box, storyLabel(run, names), kChoiceFont);  // as plain as the figure
    scene.push_back(std::move(stairs.button));
    Placement enemy = clip(std::string(kEnemyControl), kEnemySymbol, here, kEnemyRect);
    enemy.look.label = "Face it";  // what the terminal calls it; the window shows only the figure
    scene.push_back(std::move(enemy));
    const ScreenWords& words = wordsOf(scene::kEncounterFrame);
    addTitle(scene, here, std::string(words.title));
    scene.push_back(caption(here, words.caption));
    scene.push_back(clip("countdown", kCountdownSymbol, here,
                         {(kCanvasWidth - kCountdownSide) / 2, kCaptionRect.y + kCaptionRect.h + kTargetGap,
                          kCountdownSide, kCountdownSide}));
}

void addCaught(Placements& scene, const MapNames& names)
{
    // It lunges: its face fills the view, the view goes red, then dark.
    const Span lunge = spanOf(scene::kFailureFrames);
    const Span grab{lunge.first, (lunge.first + lunge.last) / 2};
    const Span dark{grab.last + 1, lunge.last};
    scene.push_back(picture(lunge, kFullCanvas, blend(0x14101a, 0x050408)));
    scene.push_back(tween(grab, {240, 360, 240, 300}, {-160, 80, 1040, 1200}, 1, 1,
                          blend(kRobe, kRobeShade, GradientDirection::Down, Shape::Ellipse)));
    scene.push_back(tween(grab, {290, 420, 140, 180}, {20, 260, 680, 760}, 1, 1, plain(0x120810, Shape::Ellipse)));
    for (const double side : {-1.0, 1.0})
        scene.push_back(tween(grab, {350 + side * 30, 470, 20, 20}, {340 + side * 150, 460, 60, 60}, 1, 1,
                              plain(0xff3020, Shape::Ellipse)));
    scene.push_back(tween(lunge, kFullCanvas, kFullCanvas, 0, 0.75, plain(colour::kDanger)));
    for (int claw = 0; claw < 3; ++claw)
        scene.push_back(tween(dark, {160 + claw * 130.0, 300, 160, 600}, {160 + claw * 130.0, 300, 160, 600}, 0, 1,
                              lineLook({{0, 0}, {1, 1}}, 14, 0x2a0606)));
    scene.push_back(caption(dark, "Caught!"));

    // The retry screen: the doorway it came out of, its eyes still in there, the marks it
    // left, and the way back to the door.
    const Span retry = onFrame(386);
    const ScreenWords& words = wordsOf(retry.first);
    scene.push_back(picture(retry, kFullCanvas, blend(0x3a0a0a, 0x0a0204)));
    scene.push_back(polygon(retry, archPoints({180, 340, 360, 600}, 100), blend(0x4a3020, 0x22140a)));
    scene.push_back(polygon(retry, archPoints({210, 370, 300, 570}, 86), plain(0x060304)));
    Placement glare = picture(retry, {270, 520, 180, 90}, plain(0xff3020, Shape::Ellipse));
    glare.alphaFrom = glare.alphaTo = 0.15;
    scene.push_back(glare);
    for (const double x : {318.0, 382.0})
        scene.push_back(picture(retry, {x - 10, 556, 20, 16}, plain(0xff3020, Shape::Ellipse)));
    for (int claw = 0; claw < 3; ++claw)
        scene.push_back(line(retry, {150 + claw * 120.0, 300}, {330 + claw * 120.0, 900}, 12, 0xc04040));
    const scene::Binding& again = bindingOf(retry.first, "q660_btn");
    addWayBack(scene, retry, std::string(again.control), storyLabel(again, names));
    addTitle(scene, retry, std::string(words.title));
    scene.push_back(caption(retry, words.caption));
}

}  // namespace art
