// The shipped artwork's building blocks: the canvas, touch-target sizes, the screen's fixed
// places, and short ways to make each kind of placement and each drawn shape.
#pragma once

#include "artwork/artwork.h"
#include "components/banner_strip.h"
#include "components/control_corner.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace art {

inline constexpr double kCanvasWidth = 720;  // portrait
inline constexpr double kCanvasHeight = 1280;
inline constexpr int kTicksPerSecond = 24;

// The whole ticks that a stretch of time lasts.
constexpr int ticksIn(std::chrono::milliseconds length)
{
    return static_cast<int>(length * kTicksPerSecond / std::chrono::seconds{1});
}

inline constexpr double kMargin = 32;
inline constexpr double kTargetSize = 96;  // the smallest touch target: 48 dp at 2x
inline constexpr double kTargetGap = 16;   // the least room between two touch targets

// Nothing a finger should reach lies below this line: the banner advert covers the strip.
inline constexpr double kLowestTarget = kCanvasHeight - components::kBannerStripHeight - kTargetGap;

// Where the top row leaves room for words, right of the corner where the front ends draw their
// own controls (the sound switch, the notebook's button) over the game.
inline constexpr double kRightOfControls = components::kControlCorner.x + components::kControlCorner.w + kTargetGap;

// The fixed places of every screen: its title at the top, on a plaque beside the front ends'
// controls, and the way back (on the screens that have one) as a mat at the bottom, where the
// player stands.
inline constexpr artwork::Rect kTitleRect{kRightOfControls, 24, kCanvasWidth - kMargin - kRightOfControls, 88};
inline constexpr artwork::Rect kBackRect{208, kLowestTarget - kTargetSize, kCanvasWidth - 416, kTargetSize};
inline constexpr artwork::Rect kFullCanvas{0, 0, kCanvasWidth, kCanvasHeight};

namespace colour {
inline constexpr std::uint32_t kInk = 0xfff4dc;      // warm white, on every dark ground below
inline constexpr std::uint32_t kPlaque = 0x1b1410;   // the title's ground
inline constexpr std::uint32_t kCaption = 0x14121a;  // a caption's ground
inline constexpr std::uint32_t kMat = 0x3a1f14;      // the way back
inline constexpr std::uint32_t kDanger = 0x8b1a1a;
}  // namespace colour

struct Span {
    int first;
    int last;
};

inline Span onFrame(int frame) { return {frame, frame}; }

struct Vec {
    double x = 0, y = 0;
};

artwork::Look labelled(std::string label, std::uint32_t fill, int fontSize = 32,
                       artwork::Shape shape = artwork::Shape::RoundRect);
artwork::Look plain(std::uint32_t fill, artwork::Shape shape = artwork::Shape::Rect);
// A look that blends from `from` to `to` down or across its rect.
artwork::Look blend(std::uint32_t from, std::uint32_t to,
                    artwork::GradientDirection direction = artwork::GradientDirection::Down,
                    artwork::Shape shape = artwork::Shape::Rect);

artwork::Placement button(std::string name, Span span, artwork::Rect rect, artwork::Look look);
// A one-line text field; its hint is shown faintly while it is empty and has no caret.
artwork::Placement textField(std::string name, Span span, artwork::Rect rect, std::uint32_t fill, std::uint32_t ink,
                             std::string hint);
artwork::Placement clip(std::string name, std::string symbol, Span span, artwork::Rect rect);
artwork::Placement picture(Span span, artwork::Rect rect, artwork::Look look);
// A picture that moves from `rect` to `to` and fades from `alphaFrom` to `alphaTo` over its span.
artwork::Placement tween(Span span, artwork::Rect rect, artwork::Rect to, double alphaFrom, double alphaTo,
                         artwork::Look look);

// The pictures from index `from` on, which start with `slide`, come in over it: each is cut
// where the slide ends, and its part within the slide moves from `offset` away to where it is
// placed.
void slideIn(std::vector<artwork::Placement>& scene, std::size_t from, Span slide, Vec offset);

// The smallest rect around the points.
artwork::Rect boundsOf(const std::vector<Vec>& points);
// A look of `shape` (polygon or line) whose points are given on the canvas, and the rect that
// holds them: the points are stored in that rect's unit box.
struct Outline {
    artwork::Rect rect;
    artwork::Look look;
};
Outline outline(const std::vector<Vec>& points, artwork::Look look);
// A filled polygon picture with its corners on the canvas.
artwork::Placement polygon(Span span, const std::vector<Vec>& points, artwork::Look look);
// A straight stroke from a to b.
artwork::Placement line(Span span, Vec a, Vec b, double width, std::uint32_t colour);
// Looks whose points lie in their rect's unit box, for shapes that move with a tweened rect.
artwork::Look polygonLook(std::vector<artwork::Point> unitPoints, std::uint32_t fill);
artwork::Look lineLook(std::vector<artwork::Point> unitPoints, double width, std::uint32_t colour);

// The arch outline over a rect: straight sides and a round top of `rise` pixels.
std::vector<Vec> archPoints(const artwork::Rect& r, double rise);

artwork::Symbol makeSymbol(std::string name, int frames, std::vector<artwork::Placement> placements);

}  // namespace art
