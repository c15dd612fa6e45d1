#include "game/screen_feedback.h"

#include "engine/display_object.h"
#include "scene/story_frames.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <ratio>
#include <tuple>

namespace game {

namespace {

using components::OverlayItem;
using engine::Micros;

// The pressed look: the control's own shape lit in its label's colour (the signs are dark), its
// label drawn again over that so that it stays as sharp as before.
constexpr double kPressedLight = 0.3;

// The seen mark: a tick on a small dark disc at the top right corner of the sign. Where
// everything beyond was seen too, the sign is dimmed and its disc, a little wider, holds two
// ticks: nothing new lies that way.
constexpr double kMarkSize = 34;
constexpr double kAllSeenMarkWidth = 58;
constexpr std::uint32_t kMarkDisc = 0x1b1410;
constexpr std::uint32_t kMarkTick = 0xa8d890;
constexpr double kMarkOpacity = 0.85;
constexpr std::uint32_t kDimming = 0x000000;
constexpr double kDimmingOpacity = 0.3;

// The focus ring: a bright band this far outside the control's sign, between dark edges, so
// that it shows on dark walls and on light or golden ones (the door's plate) alike.
constexpr double kRingGap = 6;
constexpr double kRingWidth = 6;
constexpr double kRingEdge = 3;
constexpr std::uint32_t kRingColour = 0xffd23f;
constexpr std::uint32_t kRingEdgeColour = 0x101010;

// The door's fade: its texts are gone by this part of it.
constexpr double kTextsGone = 0.4;

// The refused code: the field swings this far to each side, three times, dying away.
constexpr double kShakeReach = 16;
constexpr int kShakeSwings = 3;
// What lies just around the field, as a frame of it, is at most this much larger than it.
constexpr double kFrameArea = 1.5;
// The words of a refused code: on a plaque as wide as the field, just above the plate it sits
// in, over the foot of the door.
constexpr double kRefusedHeight = 64;
constexpr double kRefusedAbove = 96;  // from the field's top to the plaque's
constexpr std::uint32_t kRefusedPlaque = 0x5a1a14;
constexpr std::uint32_t kRefusedInk = 0xfff4dc;
constexpr int kRefusedFont = 32;

// Where the sign itself lies in a control's rect: the outline its points draw, or the whole
// rect.
artwork::Rect signRect(const artwork::Look& look, const artwork::Rect& rect)
{
    if (look.shape != artwork::Shape::Polygon || look.points.empty())
        return rect;
    double left = 1, top = 1, right = 0, bottom = 0;
    for (const artwork::Point& p : look.points) {
        left = std::min(left, p.u);
        right = std::max(right, p.u);
        top = std::min(top, p.v);
        bottom = std::max(bottom, p.v);
    }
    return {rect.x + left * rect.w, rect.y + top * rect.h, (right - left) * rect.w, (bottom - top) * rect.h};
}

const engine::DisplayItem* itemOf(const engine::DisplayList& shown, const engine::DisplayObject& object)
{
    const auto found = std::find_if(shown.begin(), shown.end(), [&](const auto& i) { return i.object == &object; });
    return found != shown.end() ? &*found : nullptr;
}

}  // namespace

void ScreenFeedback::watch(engine::Stage& stage)
{
    stage.observeRoutesDone(
        [this, &stage](const engine::DisplayObject& target, bool isClick) { controlRouted(stage, target, isClick); });
}

void ScreenFeedback::sceneEntered(int frame)
{
    frame_ = frame;
    seen_.entered(frame);
}

void ScreenFeedback::controlRouted(const engine::Stage& stage, const engine::DisplayObject& target, bool isClick)
{
    if (target.name() != scene::kDoorButton)
        return;
    if (!isClick) {
        // The door as the player sees it before the click that may open it.
        if (frame_ == scene::kDoorFrame)
            keepDoorPicture(stage);
        return;
    }
    // The click's route has run: the door has opened, or it is still there.
    if (frame_ == scene::kDoorFrame)
        shakeFrom_ = stage.now();
    else if (frame_ == scene::kBehindDoorFrame && !doorPicture_.empty())
        fadeFrom_ = stage.now();
}

void ScreenFeedback::picture(const engine::Stage& stage, Picture& out, const engine::DisplayObject* focus)
{
    stage.displayList(out.shown);
    out.over.clear();
    const Micros now = stage.now();
    if (frame_ == scene::kDoorFrame)
        shakeField(out.shown, now);
    markSeenWays(out);
    if (frame_ == scene::kDoorFrame)
        sayRefused(out, now);
    if (const engine::DisplayObject* pressed = stage.pressedControl())
        showPressed(*pressed, out);
    if (focus)
        ringAround(*focus, out);
    if (fadeFrom_ && now < *fadeFrom_ + kDoorFade) {
        // The door's texts go first, while the door still hides the next screen; then the door
        // fades, and the next screen's texts come in with the rest of it.
        const double t = std::chrono::duration<double, std::micro>(now - *fadeFrom_) / kDoorFade;
        const double textsLeft = std::max(0.0, 1.0 - t / kTextsGone);
        const double shapesLeft = std::min(1.0, (1.0 - t) / (1.0 - kTextsGone));
        for (OverlayItem item : doorPicture_) {
            const bool text = item.look.shape == artwork::Shape::None;
            item.opacity *= text ? textsLeft : shapesLeft;
            if (item.opacity > 0)
                out.over.push_back(std::move(item));
        }
    }
}

std::optional<Micros> ScreenFeedback::nextChange(Micros now) const
{
    std::optional<Micros> next;
    for (const auto& [from, length] : {std::pair{shakeFrom_, kShake}, std::pair{fadeFrom_, kDoorFade}}) {
        if (from && now < *from + length) {
            const Micros step = std::min(now + kStep, *from + length);
            next = next ? std::min(*next, step) : step;
        }
    }
    // The refused code's words go at once when their time is up.
    if (shakeFrom_ && now < *shakeFrom_ + kRefusedWords) {
        const Micros gone = *shakeFrom_ + kRefusedWords;
        next = next ? std::min(*next, gone) : gone;
    }
    return next;
}

void ScreenFeedback::markSeenWays(Picture& out) const
{
    for (const engine::DisplayItem& item : out.shown) {
        if (item.isPicture() || !seen_.leadsToSeen(frame_, item.placement->name))
            continue;
        const bool allSeen = seen_.leadsToAllSeen(frame_, item.placement->name);
        const artwork::Rect sign = signRect(item.placement->look, item.rect);
        if (allSeen) {
            artwork::Look dim = item.placement->look;
            dim.label.clear();
            dim.fill = kDimming;
            dim.gradient.reset();
            out.over.push_back({item.rect, dim, item.opacity * kDimmingOpacity});
        }
        const double width = allSeen ? kAllSeenMarkWidth : kMarkSize;
        const artwork::Rect disc{sign.x + sign.w - width + kMarkSize * 0.25, sign.y - kMarkSize * 0.25, width,
                                 kMarkSize};
        artwork::Look round;
        round.shape = allSeen ? artwork::Shape::RoundRect : artwork::Shape::Ellipse;
        round.radius = kMarkSize / 2;
        round.fill = kMarkDisc;
        out.over.push_back({disc, round, item.opacity * kMarkOpacity});
        // One tick fills the disc; two share the wider one, side by side.
        const int ticks = allSeen ? 2 : 1;
        for (int t = 0; t < ticks; ++t) {
            artwork::Look tick;
            tick.shape = artwork::Shape::Line;
            tick.fill = kMarkTick;
            tick.width = 4;
            tick.points = {{0.26, 0.52}, {0.44, 0.70}, {0.76, 0.32}};
            const double tickWidth = width / ticks + (ticks - 1) * 4;
            const artwork::Rect at{disc.x + t * (width - tickWidth), disc.y, tickWidth, disc.h};
            out.over.push_back({at, tick, item.opacity * kMarkOpacity});
        }
    }
}

void ScreenFeedback::showPressed(const engine::DisplayObject& pressed, Picture& out) const
{
    const engine::DisplayItem* item = itemOf(out.shown, pressed);
    if (!item)
        return;
    const artwork::Look& look = pressed.placement()->look;
    artwork::Look shade = look;
    shade.label.clear();
    shade.fill = look.ink;
    shade.gradient.reset();
    // Shapes that fill no area (a clip drawn only by what it holds) are shaded as a whole.
    if (shade.shape == artwork::Shape::None || shade.shape == artwork::Shape::Line) {
        shade.shape = artwork::Shape::RoundRect;
        shade.radius = 16;
    }
    out.over.push_back({item->rect, shade, item->opacity * kPressedLight});
    if (!look.label.empty() && pressed.kind() == artwork::PlacementKind::Button) {
        artwork::Look label = look;
        label.shape = artwork::Shape::None;
        out.over.push_back({item->rect, label, item->opacity});
    }
}

void ScreenFeedback::ringAround(const engine::DisplayObject& focus, Picture& out)
{
    const engine::DisplayItem* item = itemOf(out.shown, focus);
    if (!item)
        return;
    ringAround(signRect(focus.placement()->look, item->rect), out.over);
}

void ScreenFeedback::ringAround(const artwork::Rect& around, std::vector<OverlayItem>& over)
{
    // The dark edges first, as one band under the bright one and wider than it on both sides.
    for (const auto& [gap, width, colour] :
         {std::tuple{kRingGap - kRingEdge, kRingWidth + 2 * kRingEdge, kRingEdgeColour},
          std::tuple{kRingGap, kRingWidth, kRingColour}}) {
        const artwork::Rect r{around.x - gap - width, around.y - gap - width, around.w + 2 * (gap + width),
                              around.h + 2 * (gap + width)};
        artwork::Look band;
        band.shape = artwork::Shape::Rect;
        band.fill = colour;
        for (const artwork::Rect& side :
             {artwork::Rect{r.x, r.y, r.w, width}, artwork::Rect{r.x, r.y + r.h - width, r.w, width},
              artwork::Rect{r.x, r.y + width, width, r.h - 2 * width},
              artwork::Rect{r.x + r.w - width, r.y + width, width, r.h - 2 * width}})
            over.push_back({side, band, 1.0});
    }
}

void ScreenFeedback::shakeField(engine::DisplayList& shown, Micros now) const
{
    if (!shakeFrom_ || now >= *shakeFrom_ + kShake)
        return;
    const double t = std::chrono::duration<double, std::micro>(now - *shakeFrom_) / kShake;
    const double dx = kShakeReach * std::sin(2 * std::numbers::pi * kShakeSwings * t) * (1 - t);
    const auto field = std::find_if(shown.begin(), shown.end(), [](const engine::DisplayItem& i) {
        return i.placement->name == scene::kDoorField;
    });
    if (field == shown.end())
        return;
    // The field moves with the frame drawn just around it, so that it does not slide out of it.
    const artwork::Rect f = field->rect;
    for (engine::DisplayItem& item : shown) {
        const artwork::Rect& r = item.rect;
        const bool around = item.isPicture() && r.x <= f.x && r.y <= f.y && r.x + r.w >= f.x + f.w &&
                            r.y + r.h >= f.y + f.h && r.w * r.h <= kFrameArea * f.w * f.h;
        if (&item == &*field || around)
            item.rect.x += dx;
    }
}

void ScreenFeedback::sayRefused(Picture& out, Micros now) const
{
    if (!shakeFrom_ || now >= *shakeFrom_ + kRefusedWords)
        return;
    const auto field = std::find_if(out.shown.begin(), out.shown.end(), [](const engine::DisplayItem& i) {
        return i.placement->name == scene::kDoorField;
    });
    if (field == out.shown.end())
        return;
    const artwork::Rect& f = field->placement->rect;  // where it rests, not where the shake has it
    artwork::Look plaque;
    plaque.shape = artwork::Shape::RoundRect;
    plaque.radius = 16;
    plaque.fill = kRefusedPlaque;
    plaque.ink = kRefusedInk;
    plaque.fontSize = kRefusedFont;
    plaque.label = std::string(kRefused);
    out.over.push_back({{f.x, f.y - kRefusedAbove, f.w, kRefusedHeight}, plaque, 1.0});
}

void ScreenFeedback::keepDoorPicture(const engine::Stage& stage)
{
    doorPicture_.clear();
    for (const engine::DisplayItem& item : stage.displayList()) {
        OverlayItem drawn{item.rect, item.placement->look, item.opacity};
        // A clip shows only what it places; a field shows its text, or its hint while empty.
        if (item.placement->kind == artwork::PlacementKind::Clip)
            drawn.look.label.clear();
        if (const auto* field = dynamic_cast<const engine::TextField*>(item.object); field && !field->text().empty())
            drawn.look.label = field->text();
        // Its text, if any, apart from its shape, to fade on its own.
        if (!drawn.look.label.empty() && drawn.look.shape != artwork::Shape::None) {
            OverlayItem text = drawn;
            text.look.shape = artwork::Shape::None;
            drawn.look.label.clear();
            doorPicture_.push_back(std::move(drawn));
            doorPicture_.push_back(std::move(text));
        } else {
            doorPicture_.push_back(std::move(drawn));
        }
    }
}

}  // namespace game
