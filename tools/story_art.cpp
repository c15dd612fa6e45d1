#include "story_art.h"

#include "scene/story_frames.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace art {

using platform::Placement;
using platform::Rect;
using platform::Shape;

namespace {

// The play-through stretches that the story's go-tos start.
constexpr Span spanOf(scene::FrameSpan frames)
{
    return {frames.first, frames.last};
}
constexpr Span kIntro = spanOf(scene::kIntroFrames);
constexpr int kIntroLastFrame = scene::kIntroLastFrame;
constexpr Span kFailure = spanOf(scene::kFailureFrames);
constexpr Span kSuccess = spanOf(scene::kSuccessFrames);
constexpr Span kEnding = spanOf(scene::kEndingFrames);

// What each held screen of the story says. The title screen's words show from frame 1 on, so
// the start-up frame never flashes an empty screen.
struct Screen {
    Span span;
    std::string_view title;
    std::string_view caption;  // empty: none
};
constexpr Screen kScreens[] = {
    {{1, 2}, "The Old House", "A storm, a hill, and a house that waits."},
    {{97, 97}, "The front door", "The door creaks open. Inside, it is dark."},
    {{349, 349}, "Code door", "Six digits open this door."},
    {{350, 350}, "Behind the door", "Something breathes in the dark ahead."},
    {{351, 351}, "It is here!", ""},
    {{386, 386}, "Caught", "It drags you back behind the door."},
    {{409, 409}, "You got away", "A staircase leads up into the light."},
    {{411, 411}, "The way out", "Daylight shines through a broken window."},
};

// Labels of the story's buttons, saying where each leads. A button not listed here leads back
// into the map and says so with the location's name.
struct ButtonLabel {
    std::string_view control;
    std::string_view label;
};
constexpr ButtonLabel kButtonLabels[] = {
    {"q_btn", "Start"},
    {"q1_btn", "Enter the house"},
    {"q661_btn", "Go on into the dark"},
    {"vrag2", "Run for the stairs"},
    {"q660_btn", "Try again"},
    {"q663_btn", "Climb the stairs"},
    {"q664_btn", "Leave the house"},
};

constexpr std::string_view kEnemyControl = "vrag";  // a clip: the enemy itself is the control
constexpr std::string_view kDoorOpenLabel = "Open";

constexpr Rect kFullCanvas{0, 0, kCanvasWidth, kCanvasHeight};
constexpr Rect kEnemyRect{160, 320, 400, 480};
constexpr double kCountdownSide = 128;
constexpr int kEnemyFrames = 12;

std::string buttonLabel(const scene::Binding& binding, const MapNames& names)
{
    const auto* found =
        std::find_if(std::begin(kButtonLabels), std::end(kButtonLabels),
                     [&](const ButtonLabel& row) { return row.control == binding.control; });
    if (found != std::end(kButtonLabels))
        return std::string(found->label);
    return "Back to " + names.nameOf(binding.target);
}

const Screen& screenOf(int frame)
{
    const auto* found =
        std::find_if(std::begin(kScreens), std::end(kScreens),
                     [&](const Screen& screen) { return screen.span.last == frame; });
    if (found == std::end(kScreens))
        throw std::runtime_error("no screen for held frame " + std::to_string(frame));
    return *found;
}

Placement caption(Span span, std::string_view text)
{
    return picture(span, captionRect(), labelled(std::string(text), colour::kCaption));
}

// Props standing side by side along the bottom of the canvas.
void addPropRow(std::vector<Placement>& scene, const std::vector<const props::PropRow*>& row,
                Span span)
{
    const double step = (kCanvasWidth - 2 * kMargin - kPropWidth) /
                        std::max<double>(1, static_cast<double>(row.size()) - 1);
    for (std::size_t i = 0; i < row.size(); ++i)
        scene.push_back(propClip(*row[i], span, kMargin + step * static_cast<double>(i),
                                 kCanvasHeight - kMargin - kPropHeight));
}

void addHeldScreen(std::vector<Placement>& scene, const scene::HeldFrame& record,
                   const MapNames& names)
{
    const Screen& screen = screenOf(record.frame);
    const Span here = onFrame(record.frame);
    scene.push_back(
        picture(screen.span, titleRect(), labelled(std::string(screen.title), colour::kTitle, 40)));
    if (!screen.caption.empty())
        scene.push_back(caption(screen.span, screen.caption));

    std::vector<const scene::Binding*> buttons;
    for (const scene::Binding& binding : record.bindings) {
        if (binding.control == kEnemyControl)
            scene.push_back(clip(std::string(kEnemyControl), kEnemySymbol, here, kEnemyRect));
        else
            buttons.push_back(&binding);
    }
    const auto rows = bottomRows(buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i)
        scene.push_back(button(std::string(buttons[i]->control), here, rows[i],
                               buttonLabel(*buttons[i], names)));
}

void addDoor(std::vector<Placement>& scene)
{
    const Span door = onFrame(scene::kDoorFrame);
    const Rect below = captionRect();
    const double fieldTop = below.y + below.h + 2 * kTargetGap;
    scene.push_back(
        textField(std::string(scene::kDoorField), door,
                  {kMargin, fieldTop, kCanvasWidth - 2 * kMargin, kTargetSize + kTargetGap}));
    scene.push_back(button(
        std::string(scene::kDoorButton), door,
        {kMargin, fieldTop + kTargetSize + 3 * kTargetGap, kCanvasWidth - 2 * kMargin, kTargetSize},
        std::string(kDoorOpenLabel)));
}

void addCountdown(std::vector<Placement>& scene)
{
    const Rect below = titleRect();
    scene.push_back(clip("countdown", kCountdownSymbol, onFrame(scene::kEncounterFrame),
                         {(kCanvasWidth - kCountdownSide) / 2, below.y + below.h + kTargetGap,
                          kCountdownSide, kCountdownSide}));
}

void addIntro(std::vector<Placement>& scene, const PropPlan& plan)
{
    const Span introEnd = onFrame(kIntroLastFrame);
    const Span firstHalf{kIntro.first, (kIntro.first + kIntro.last) / 2};
    const Span secondHalf{firstHalf.last + 1, kIntro.last};
    scene.push_back(picture(kIntro, kFullCanvas, plain(0x0b1026)));
    scene.push_back(tween(kIntro, {520, 160, 120, 120}, {480, 120, 160, 160}, 0.2, 1.0,
                          plain(0xd8d8c0, Shape::Ellipse)));
    scene.push_back(
        tween(kIntro, {200, 560, 320, 320}, {120, 440, 480, 520}, 1.0, 1.0, plain(0x2b2233)));
    scene.push_back(caption(firstHalf, "A storm drives you up the hill."));
    scene.push_back(caption(secondHalf, "An old house. Its door stands open."));
    addPropRow(scene, plan.intro, kIntro);
    scene.push_back(picture(introEnd, {120, 440, 480, 520}, plain(0x2b2233)));
    scene.push_back(caption(introEnd, "You step onto the porch."));
}

void addBranches(std::vector<Placement>& scene)
{
    scene.push_back(tween(kFailure, kEnemyRect, {0, 160, kCanvasWidth, 960}, 1.0, 1.0,
                          plain(0x2a0f0f, Shape::Ellipse)));
    scene.push_back(tween(kFailure, kFullCanvas, kFullCanvas, 0.0, 0.6, plain(colour::kDanger)));
    scene.push_back(caption({(kFailure.first + kFailure.last) / 2, kFailure.last}, "Caught!"));

    scene.push_back(tween(kSuccess, {80, 900, 120, 120}, {520, 300, 120, 120}, 1.0, 1.0,
                          plain(0x3f6e8c, Shape::Ellipse)));
    scene.push_back(caption(kSuccess, "You dodge past it!"));
}

void addEnding(std::vector<Placement>& scene, const PropPlan& plan)
{
    const Span rise{kEnding.first, (kEnding.first + kEnding.last) / 2};
    const Span roll{rise.last + 1, kEnding.last};
    scene.push_back(picture(kEnding, kFullCanvas, plain(0x2c3e5c)));
    scene.push_back(tween(kEnding, kFullCanvas, kFullCanvas, 1.0, 0.0, plain(0x0b1026)));
    scene.push_back(tween(rise, {280, 900, 160, 160}, {280, 300, 160, 160}, 1.0, 1.0,
                          plain(0xe0a030, Shape::Ellipse)));
    scene.push_back(caption(rise, "You are free. The sun comes up."));
    scene.push_back(tween(roll, {kMargin, 800, kCanvasWidth - 2 * kMargin, 2 * kTargetSize},
                          {kMargin, 200, kCanvasWidth - 2 * kMargin, 2 * kTargetSize}, 1.0, 1.0,
                          labelled("Thank you for playing", colour::kCaption)));
    addPropRow(scene, plan.ending, kEnding);
    scene.push_back(picture(onFrame(scene::kLastActionFrame),
                            {kMargin, 540, kCanvasWidth - 2 * kMargin, 2 * kTargetSize},
                            labelled("The End", colour::kTitle, 64)));
}

}  // namespace

void addStory(std::vector<Placement>& scene, int sceneFrames, const MapNames& names,
              const PropPlan& plan)
{
    scene.push_back(picture({1, sceneFrames}, kFullCanvas, plain(colour::kBackdrop)));
    for (const scene::HeldFrame& record : scene::storyHeldFrames())
        addHeldScreen(scene, record, names);
    addDoor(scene);
    addCountdown(scene);
    addIntro(scene, plan);
    addBranches(scene);
    addEnding(scene, plan);
}

platform::Symbol enemySymbol()
{
    const int half = kEnemyFrames / 2;
    const Rect body{40, 80, 320, 400};
    const Rect swollen{24, 64, 352, 416};
    const auto eye = [](double x) { return Rect{x, 200, 56, 40}; };
    return makeSymbol(
        kEnemySymbol, kEnemyFrames,
        {tween({1, half}, body, swollen, 1.0, 1.0, plain(0x2a0f0f, Shape::Ellipse)),
         tween({half + 1, kEnemyFrames}, swollen, body, 1.0, 1.0, plain(0x2a0f0f, Shape::Ellipse)),
         tween({1, kEnemyFrames}, eye(120), eye(120), 1.0, 0.2, plain(0xd94a2a, Shape::Ellipse)),
         tween({1, kEnemyFrames}, eye(224), eye(224), 1.0, 0.2, plain(0xd94a2a, Shape::Ellipse))});
}

platform::Symbol countdownSymbol()
{
    const int seconds = scene::kEncounterMs / 1000;
    std::vector<Placement> digits;
    for (int shown = seconds; shown >= 1; --shown) {
        const int first = (seconds - shown) * kTicksPerSecond + 1;
        digits.push_back(
            picture({first, first + kTicksPerSecond - 1}, {0, 0, kCountdownSide, kCountdownSide},
                    labelled(std::to_string(shown), colour::kDanger, 72, Shape::Ellipse)));
    }
    return makeSymbol(kCountdownSymbol, seconds * kTicksPerSecond, std::move(digits));
}

}  // namespace art
