/*
 * Draws the sound switch as a short list of items, later ones over earlier ones: the rim, the
 * face, the speaker, then either two waves or a strike. Only that last part depends on whether the
 * sound is on. The rectangles are in canvas pixels, while the points of polygons and lines are
 * fractions of the rectangle they are drawn in.
 */
#include "frontends/overlay/sound_switch.h"

namespace overlay {

namespace {

using artwork::Point;
using artwork::Rect;
using artwork::Shape;

constexpr std::uint32_t kGround = 0x1b1410;  // the titles' plaque
constexpr std::uint32_t kRim = 0x8a6a3a;
constexpr std::uint32_t kInk = 0xfff4dc;
constexpr std::uint32_t kOff = 0xe05040;

constexpr Rect kRimRect = kSoundSwitchSign;
constexpr Rect kFaceRect{kRimRect.x + 4, kRimRect.y + 4, 68, 68};
// Centred in the face: 14 + 40 + 14 = 68.
constexpr Rect kIcon{kFaceRect.x + 14, kFaceRect.y + 14, 40, 40};  // what the speaker is drawn in

components::OverlayItem item(Rect rect, artwork::Look look) { return {rect, std::move(look), 1.0}; }

artwork::Look shape(Shape s, std::uint32_t fill)
{
    artwork::Look look;
    look.shape = s;
    look.fill = fill;
    return look;
}

artwork::Look stroke(std::vector<Point> points, double width, std::uint32_t colour)
{
    // A line takes its colour from the look's fill, as the filled shapes do.
    artwork::Look look = shape(Shape::Line, colour);
    look.points = std::move(points);
    look.width = width;
    return look;
}

}  // namespace

std::vector<components::OverlayItem> soundSwitchItems(bool soundOn)
{
    std::vector<components::OverlayItem> items;
    items.push_back(item(kRimRect, shape(Shape::Ellipse, kRim)));
    items.push_back(item(kFaceRect, shape(Shape::Ellipse, kGround)));
    // The speaker: its box and its cone, on the left half of the icon.
    artwork::Look speaker = shape(Shape::Polygon, kInk);
    // The cone ends at 0.5, which is 20 of the icon's 40 pixels; the waves begin at 24, clear of
    // it.
    speaker.points = {{0, 0.35}, {0.22, 0.35}, {0.5, 0.08}, {0.5, 0.92}, {0.22, 0.65}, {0, 0.65}};
    items.push_back(item(kIcon, speaker));
    if (soundOn) {
        // Two waves coming off it.
        const Rect waves{kIcon.x + 24, kIcon.y, 16, 40};
        items.push_back(item(waves, stroke({{0.1, 0.3}, {0.35, 0.5}, {0.1, 0.7}}, 4, kInk)));
        // The outer wave reaches 1.0, the right edge of the icon, since 24 + 16 = 40.
        items.push_back(item(waves, stroke({{0.5, 0.12}, {1.0, 0.5}, {0.5, 0.88}}, 4, kInk)));
    } else {
        // Struck through.
        items.push_back(item(kIcon, stroke({{0.9, 0.1}, {0.1, 0.9}}, 6, kOff)));
    }
    return items;
}

}  // namespace overlay
