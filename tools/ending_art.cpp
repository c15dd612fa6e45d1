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

// The staircase seen from the side as it swings into view, from `from` to `to` over the span:
// each step a riser in shadow under a tread that catches the light, the lowest nearest.
void drawDodgeStairs(Placements& scene, Span span, const Rect& from, const Rect& to)
{
    constexpr int kSideSteps = 5;
    constexpr double kTread = 0.035;  // of the staircase's height
    constexpr double kRail = 0.12;    // how far the banister's rail stands above the treads
    constexpr std::uint32_t kBanister = 0x3a2414;
    const auto part = [](const Rect& box, double u, double v, double w, double h) {
        return Rect{box.x + u * box.w, box.y + v * box.h, w * box.w, h * box.h};
    };
    const auto add = [&](double u, double v, double w, double h, artwork::Look look) {
        scene.push_back(tween(span, part(from, u, v, w, h), part(to, u, v, w, h), 1, 1, std::move(look)));
    };
    constexpr double kPost = 0.012;  // a post's width
    // The rail rises one step's height for each step's depth: where it meets the wall side
    // (u = 0), and how high it stands over a post at u.
    constexpr double kRailAtWall = 0.85 - kRail + 0.1;
    const auto railAt = [](double u) { return kRailAtWall - u; };
    for (int s = 0; s < kSideSteps; ++s) {
        const double left = 0.2 * s, top = std::max(0.0, 0.85 - 0.2 * s);
        const std::uint32_t wood = mix(0x2a1a0e, 0xa07850, 0.35 + 0.12 * s);
        add(left, top, 1 - left, 1 - top, blend(darker(wood, 0.2), darker(wood, 0.6)));  // the riser and below
        add(left, top, 1 - left, kTread, plain(lighter(wood, 0.35)));                    // the tread's edge
        add(left, top, 0.012, 1 - top, plain(darker(wood, 0.7)));                        // the riser's corner
        if (top > 0) {  // a post of the banister, from the middle of the tread up to the rail
            // the top one stouter, the rail's end, and a hair higher so the rail dies into it
            const bool newel = s + 1 == kSideSteps;
            const double width = newel ? 2 * kPost : kPost;
            const double post = left + 0.1, postTop = railAt(post + width / 2) - (newel ? 0.004 : 0);
            add(post, postTop, width, top - postTop, plain(kBanister));
        }
    }
    // the banister's rail, over the middle of each tread, ending on the top step's post
    const double railEnd = 0.2 * (kSideSteps - 1) + 0.1 + kPost;
    add(0, railAt(railEnd), railEnd, kRailAtWall - railAt(railEnd), lineLook({{0, 1}, {1, 0}}, 6, kBanister));
}

// The morning's near land at its lower edge: the grass either side of the path, and the path
// running down from the house's door.
constexpr std::uint32_t kGrassNear = 0x1a3a18, kPathNear = 0x6a5a40;
constexpr double kPathTopY = 720, kPathFootY = kCanvasHeight;
constexpr double kPathTopLeft = 505, kPathTopRight = 520, kPathFootLeft = 120, kPathFootRight = 300;

double pathLeftAt(double y)
{
    return std::lerp(kPathTopLeft, kPathFootLeft, (y - kPathTopY) / (kPathFootY - kPathTopY));
}
double pathRightAt(double y)
{
    return std::lerp(kPathTopRight, kPathFootRight, (y - kPathTopY) / (kPathFootY - kPathTopY));
}

// Below the morning's lower edge as it comes down, its grass and path run on and thin out
// into the stairs, as a picture moving fast blurs: layer j reaches j + 1 bands down at opacity
// 1 / (j + 2), so that band j shows the morning at 1 - (j + 1) / (layers + 1), evenly less
// the further down, and no straight hard edge lies between the two pictures.
void drawMorningBlur(Placements& scene, Span span)
{
    constexpr int kLayers = 16;
    constexpr double kBand = 8;
    constexpr double top = kCanvasHeight;
    for (int j = 0; j < kLayers; ++j) {
        const double bottom = top + kBand * (j + 1), alpha = 1.0 / (j + 2);
        const double l0 = pathLeftAt(top), l1 = pathLeftAt(bottom), r0 = pathRightAt(top), r1 = pathRightAt(bottom);
        scene.push_back(
            faded(polygon(span, {{0, top}, {l0, top}, {l1, bottom}, {0, bottom}}, plain(kGrassNear)), alpha));
        scene.push_back(
            faded(polygon(span, {{l0, top}, {r0, top}, {r1, bottom}, {l1, bottom}}, plain(kPathNear)), alpha));
        scene.push_back(faded(
            polygon(span, {{r0, top}, {kCanvasWidth, top}, {kCanvasWidth, bottom}, {r1, bottom}}, plain(kGrassNear)),
            alpha));
    }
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
    drawDodgeStairs(scene, dodge, {-420, 520, 420, 700}, {20, 420, 420, 700});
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
    // The stairs give way to the morning, under a glare that comes and goes.
    const Span dawn{morning.first, morning.first + 40};
    const Span stairs{climb.first, dawn.last};
    const Span glareUp{scene::kEndingLightFrame, dawn.first}, glareDown{dawn.first + 1, dawn.last + 20};
    const Span words{morning.first + 90, morning.first + 300};
    const Span thanks{words.last + 1, ending.last};

    // Up the stairs: the steps come down to meet each footfall, the light grows.
    drawStairwell(scene, stairs);
    scene.push_back(
        tween(stairs, {300, 230, 120, 200}, {-200, -150, 1120, 1200}, 0.2, 0.5, plain(0xfff0c0, Shape::Ellipse)));
    for (int first = stairs.first; first <= stairs.last; first += kClimbStroke) {
        const Span stroke{first, std::min(first + kClimbStroke - 1, stairs.last)};
        // the step below the lowest comes into view from under the canvas
        for (int s = -1; s < kSteps; ++s)
            scene.push_back(tween(stroke, stepAt(s + 1), stepAt(s), 1, 1, stepLook(std::max(s, 0))));
    }
    scene.push_back(caption(climb, "Up the stairs, toward the light."));
    constexpr std::uint32_t kGlare = 0xfff8e8;
    constexpr double kGlareMost = 0.3;  // the stairs and the morning still show through it
    scene.push_back(tween(glareUp, kFullCanvas, kFullCanvas, 0, kGlareMost, plain(kGlare)));

    // Out into the morning.
    const std::size_t morningStarts = scene.size();
    scene.push_back(picture(morning, kFullCanvas, blend(0x3a6aa8, 0xffb878)));
    // The sun rises from behind the hills on the left, in a soft halo, into the sky beside the
    // house and below the closing words.
    const Rect sunLow{90, 900, 140, 140}, sunHigh{90, 440, 140, 140};
    const auto grown = [](const Rect& r, double by) { return Rect{r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; };
    for (const double by : {90.0, 55.0, 25.0})  // rings of light, brighter inward
        scene.push_back(
            tween(morning, grown(sunLow, by), grown(sunHigh, by), 0.16, 0.16, plain(0xfff0b0, Shape::Ellipse)));
    scene.push_back(tween(morning, sunLow, sunHigh, 1, 1, plain(0xffe070, Shape::Ellipse)));
    // The far hills, pale in the haze; then the near land, rising to the house.
    scene.push_back(polygon(morning, {{0, 850}, {150, 790}, {330, 820}, {520, 770}, {720, 800}, {720, 1280}, {0, 1280}},
                            blend(0x7a9a78, 0x4a6a40)));
    scene.push_back(polygon(
        morning,
        {{0, 930}, {180, 860}, {330, 770}, {430, 716}, {520, 708}, {620, 716}, {720, 750}, {720, 1280}, {0, 1280}},
        blend(0x4a7a3a, kGrassNear)));
    addHouse(scene, morning, {330, 560, 360, 300}, {330, 560, 360, 300}, std::nullopt);  // behind
    // the path from its door down to the player walking away
    scene.push_back(polygon(morning,
                            {{kPathTopLeft, kPathTopY},
                             {kPathTopRight, kPathTopY},
                             {kPathFootRight, kPathFootY},
                             {kPathFootLeft, kPathFootY}},
                            blend(0x9a8a68, kPathNear)));
    scene.push_back(tween(morning, {506, 724, 10, 24}, {250, 1010, 50, 120}, 1, 1, plain(0x2a2020, Shape::RoundRect)));
    drawMorningBlur(scene, dawn);
    // It comes down over the stairs as the player looks up out of the doorway: every frame of
    // the change shows the morning whole, never the two pictures washed together.
    slideIn(scene, morningStarts, dawn, {0, -kCanvasHeight});
    scene.push_back(tween(glareDown, kFullCanvas, kFullCanvas, kGlareMost, 0, plain(kGlare)));
    scene.push_back(caption(words, "You are free. The sun comes up."));
    // The closing words in the sky above the sun and the house, hiding neither, and below the
    // front ends' controls in the corner.
    const Rect thanksAt{kMargin, components::kControlCorner.y + components::kControlCorner.h + kTargetGap,
                        kCanvasWidth - 2 * kMargin, 96};
    scene.push_back(picture(thanks, thanksAt, labelled("Thank you for playing", colour::kCaption, 40)));
    scene.push_back(picture({scene::kEndingTheEndFrame, scene::kLastActionFrame},
                            {kMargin, thanksAt.y + thanksAt.h + kTargetGap, thanksAt.w, 112},
                            labelled("The End", colour::kPlaque, 64)));
}

}  // namespace art
