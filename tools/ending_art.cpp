// Getting away: the dodge past the enemy, the staircase, the broken window, and the ending up
// the stairs into the light and out into the morning.
#include "colour.h"
#include "exit_art.h"
#include "scene/story_moments.h"
#include "story_screens.h"
#include "view_art.h"

#include <algorithm>
#include <cmath>

namespace art {

using artwork::GradientDirection;
using artwork::Placement;
using artwork::Rect;
using artwork::Shape;

namespace {

constexpr int kVictoryFrame = 409;
constexpr int kWayOutFrame = 411;
constexpr Rect kStairs{120, 430, 480, 622};  // the staircase's touch target on 409
constexpr Rect kWindow{140, 300, 440, 600};
constexpr int kSteps = 7;
constexpr int kClimbStroke = scene::kClimbStrokeFrames;  // frames for one step of the climb

Placement faded(Placement p, double alpha)
{
    p.alphaFrom = p.alphaTo = alpha;
    return p;
}

// Where the edge of step i of a staircase going up ahead lies: step 0 at the bottom, near; the
// steps closer together as they go up, toward the light.
double edgeAt(double i) { return kCanvasHeight - 860 * (1 - std::pow(1 - std::min(i / kSteps, 1.0), 1.6)); }

Rect stepAt(double step)
{
    const double top = edgeAt(step + 1), bottom = edgeAt(step);
    const double w = 640 - 460 * std::min(step / kSteps, 1.0);
    return {(kCanvasWidth - w) / 2, top, w, bottom - top};
}

// A step's tread catches the light; its riser below is in shadow.
artwork::Look stepLook(int step)
{
    const std::uint32_t wood = mix(0x2a1a0e, 0xc8a070, 0.2 + 0.09 * step);
    return blend(lighter(wood, 0.25), darker(wood, 0.45));
}

void drawStairwell(Placements& scene, Span span)
{
    scene.push_back(picture(span, kFullCanvas, blend(0x1a1410, 0x0c0806)));
    scene.push_back(polygon(span, {{0, 0}, {260, 300}, {260, 1280}, {0, 1280}},
                            blend(0x0a0806, 0x2a2018, GradientDirection::Right)));
    scene.push_back(polygon(span, {{720, 0}, {460, 300}, {460, 1280}, {720, 1280}},
                            blend(0x2a2018, 0x0a0806, GradientDirection::Right)));
    // the doorway at the top, full of light
    for (const double r : {200.0, 140.0, 90.0})  // a soft glow: rings of light, brighter inward
        scene.push_back(faded(picture(span, {360 - r, 330 - r, 2 * r, 2 * r}, plain(0xfff0c0, Shape::Ellipse)), 0.12));
    scene.push_back(polygon(span, archPoints({300, 230, 120, 200}, 60), blend(0xfff8e0, 0xffd890)));
}

void drawSteps(Placements& scene, Span span)
{
    for (int s = 0; s < kSteps; ++s)
        scene.push_back(picture(span, stepAt(s), stepLook(s)));
}

}  // namespace

void addEscape(Placements& scene, const MapNames& names)
{
    // It lunges past; the stairs swing into view.
    const Span dodge = spanOf(scene::kSuccessFrames);
    scene.push_back(picture(dodge, kFullCanvas, blend(0x14101a, 0x050408)));
    scene.push_back(polygon(dodge, {{0, 0}, {260, 380}, {260, 900}, {0, 1280}},
                            blend(0x08070c, 0x1e1a26, GradientDirection::Right)));
    scene.push_back(polygon(dodge, {{720, 0}, {460, 380}, {460, 900}, {720, 1280}},
                            blend(0x1e1a26, 0x08070c, GradientDirection::Right)));
    scene.push_back(tween(dodge, {-420, 520, 420, 700}, {20, 420, 420, 700}, 1, 1,
                          polygonLook({{0, 1},
                                       {0, 0.85},
                                       {0.2, 0.85},
                                       {0.2, 0.65},
                                       {0.4, 0.65},
                                       {0.4, 0.45},
                                       {0.6, 0.45},
                                       {0.6, 0.25},
                                       {0.8, 0.25},
                                       {0.8, 0},
                                       {1, 0},
                                       {1, 1}},
                                      0x5a3e24)));
    addFigure(scene, dodge, {150, 280, 420, 760}, {760, 160, 500, 900}, 1, 0.4);
    scene.push_back(caption(dodge, "You dodge past it!"));

    // The staircase, and the way up it.
    const Span stairs = onFrame(kVictoryFrame);
    const ScreenWords& victory = wordsOf(kVictoryFrame);
    drawStairwell(scene, stairs);
    drawSteps(scene, stairs);
    const scene::Binding& climb = bindingOf(kVictoryFrame, "q663_btn");
    scene.push_back(button(std::string(climb.control), stairs, kStairs, signLook(kStairs, storyLabel(climb, names))));
    addTitle(scene, stairs, std::string(victory.title));
    scene.push_back(caption(stairs, victory.caption));

    // At the top: a broken window, and morning outside.
    const Span out = onFrame(kWayOutFrame);
    const ScreenWords& wayOut = wordsOf(kWayOutFrame);
    scene.push_back(picture(out, kFullCanvas, blend(0x3a3028, 0x14100c)));
    scene.push_back(picture(out, {0, 980, kCanvasWidth, 300}, blend(0x2a2018, 0x0c0806)));
    const Rect& w = kWindow;
    scene.push_back(picture(out, {w.x - 24, w.y - 24, w.w + 48, w.h + 48}, blend(0x5a4028, 0x2a1c10)));
    scene.push_back(picture(out, w, blend(0x8ac0f0, 0xffe8b0)));
    scene.push_back(picture(out, {w.x + w.w * 0.6, w.y + w.h * 0.55, 90, 90}, plain(0xfff4c0, Shape::Ellipse)));
    scene.push_back(polygon(out,
                            {{w.x, w.y + w.h * 0.78},
                             {w.x + w.w * 0.3, w.y + w.h * 0.62},
                             {w.x + w.w * 0.7, w.y + w.h * 0.72},
                             {w.x + w.w, w.y + w.h * 0.6},
                             {w.x + w.w, w.y + w.h},
                             {w.x, w.y + w.h}},
                            plain(0x5a8a4a)));
    // what is left of the glass
    scene.push_back(faded(
        polygon(out, {{w.x, w.y}, {w.x + 120, w.y}, {w.x + 40, w.y + 90}, {w.x, w.y + 200}}, plain(0xd0e0f0)), 0.5));
    scene.push_back(faded(
        polygon(out, {{w.x + w.w, w.y}, {w.x + w.w, w.y + 160}, {w.x + w.w - 70, w.y + 40}}, plain(0xd0e0f0)), 0.5));
    scene.push_back(line(out, {w.x + w.w / 2, w.y}, {w.x + w.w / 2, w.y + w.h}, 10, 0x3a2a18));
    scene.push_back(line(out, {w.x, w.y + w.h / 2}, {w.x + w.w, w.y + w.h / 2}, 10, 0x3a2a18));
    const scene::Binding& leave = bindingOf(kWayOutFrame, "q664_btn");
    scene.push_back(button(std::string(leave.control), out, w, signLook(w, storyLabel(leave, names))));
    addTitle(scene, out, std::string(wayOut.title));
    scene.push_back(caption(out, wayOut.caption));
}

void addEnding(Placements& scene)
{
    // The moments the sound follows: the climb's strokes, the glare, the morning, "The End".
    const Span ending = spanOf(scene::kEndingFrames);
    const Span climb = spanOf(scene::kEndingClimb);
    const Span morning{scene::kEndingMorningFrame, scene::kLastActionFrame};
    // The stairs dissolve into the morning, under a glare that comes and goes: every frame of
    // it shows something of one or the other.
    const Span dawn{morning.first, morning.first + 40};
    const Span stairs{climb.first, dawn.last};
    const Span glareUp{scene::kEndingLightFrame, dawn.first}, glareDown{dawn.first + 1, dawn.last + 20};
    const Span words{morning.first + 90, morning.first + 300};
    const Span rising{words.last + 1, words.last + 120};
    const Span thanks{rising.last + 1, ending.last};

    // Up the stairs: the steps come down to meet each footfall, the light grows.
    drawStairwell(scene, stairs);
    scene.push_back(
        tween(stairs, {300, 230, 120, 200}, {-200, -150, 1120, 1200}, 0.2, 0.7, plain(0xfff0c0, Shape::Ellipse)));
    for (int first = stairs.first; first <= stairs.last; first += kClimbStroke) {
        const Span stroke{first, std::min(first + kClimbStroke - 1, stairs.last)};
        // the step below the lowest comes into view from under the canvas
        for (int s = -1; s < kSteps; ++s)
            scene.push_back(tween(stroke, stepAt(s + 1), stepAt(s), 1, 1, stepLook(std::max(s, 0))));
    }
    scene.push_back(caption(climb, "Up the stairs, toward the light."));
    constexpr std::uint32_t kGlare = 0xfff8e8;
    constexpr double kGlareMost = 0.45;  // the stairs and the morning still show through it
    scene.push_back(tween(glareUp, kFullCanvas, kFullCanvas, 0, kGlareMost, plain(kGlare)));

    // Out into the morning.
    const std::size_t morningStarts = scene.size();
    scene.push_back(picture(morning, kFullCanvas, blend(0x3a6aa8, 0xffb878)));
    scene.push_back(tween(morning, {280, 900, 160, 160}, {280, 260, 160, 160}, 1, 1, plain(0xffe070, Shape::Ellipse)));
    scene.push_back(polygon(morning, {{0, 900}, {200, 820}, {420, 860}, {720, 780}, {720, 1280}, {0, 1280}},
                            blend(0x4a7a3a, 0x1a3a18)));
    addHouse(scene, morning, {330, 560, 360, 300}, {330, 560, 360, 300},
             0x3f6e34);  // behind, on its hill
    scene.push_back(polygon(morning, {{500, 860}, {530, 860}, {300, 1280}, {120, 1280}}, plain(0x8a7a58)));
    scene.push_back(tween(morning, {505, 850, 12, 30}, {250, 1010, 50, 120}, 1, 1, plain(0x2a2020, Shape::RoundRect)));
    fadeIn(scene, morningStarts, dawn);
    scene.push_back(tween(glareDown, kFullCanvas, kFullCanvas, kGlareMost, 0, plain(kGlare)));
    scene.push_back(caption(words, "You are free. The sun comes up."));
    const Rect thanksAt{kMargin, 240, kCanvasWidth - 2 * kMargin, 2 * kTargetSize};
    const artwork::Look thanksLook = labelled("Thank you for playing", colour::kCaption, 40);
    scene.push_back(tween(rising, {kMargin, 900, thanksAt.w, thanksAt.h}, thanksAt, 1, 1, thanksLook));
    scene.push_back(picture(thanks, thanksAt, thanksLook));
    scene.push_back(picture({scene::kEndingTheEndFrame, scene::kLastActionFrame},
                            {kMargin, 540, kCanvasWidth - 2 * kMargin, 2 * kTargetSize},
                            labelled("The End", colour::kPlaque, 64)));
}

}  // namespace art
