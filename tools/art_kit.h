// The shipped artwork's building blocks: the canvas, touch-target sizes, the screen's fixed
// places, and short ways to make each kind of placement and each drawn shape.
#pragma once

#include "components/banner_strip.h"
#include "platform/artwork.h"

#include <cstdint>
#include <string>
#include <vector>

namespace art {

inline constexpr double kCanvasWidth = 720;  // portrait
inline constexpr double kCanvasHeight = 1280;
inline constexpr int kTicksPerSecond = 24;

inline constexpr double kMargin = 32;
inline constexpr double kTargetSize = 96;  // the smallest touch target: 48 dp at 2x
inline constexpr double kTargetGap = 16;   // the least room between two touch targets

// Nothing a finger should reach lies below this line: the banner advert covers the strip.
inline constexpr double kLowestTarget = kCanvasHeight - components::kBannerStripHeight - kTargetGap;

// The fixed places of every screen: its title at the top, the way back (on the screens that
// have one) as a mat at the bottom, where the player stands.
inline constexpr platform::Rect kTitleRect{kMargin, 24, kCanvasWidth - 2 * kMargin, 88};
inline constexpr platform::Rect kBackRect{208, kLowestTarget - kTargetSize, kCanvasWidth - 416, kTargetSize};
inline constexpr platform::Rect kFullCanvas{0, 0, kCanvasWidth, kCanvasHeight};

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

platform::Look labelled(std::string label, std::uint32_t fill, int fontSize = 32,
                        platform::Shape shape = platform::Shape::RoundRect);
platform::Look plain(std::uint32_t fill, platform::Shape shape = platform::Shape::Rect);
// A look that blends from `from` to `to` down or across its rect.
platform::Look blend(std::uint32_t from, std::uint32_t to,
                     platform::GradientDirection direction = platform::GradientDirection::Down,
                     platform::Shape shape = platform::Shape::Rect);

platform::Placement button(std::string name, Span span, platform::Rect rect, platform::Look look);
// A one-line text field; its hint is shown faintly while it is empty and has no caret.
platform::Placement textField(std::string name, Span span, platform::Rect rect, std::uint32_t fill, std::uint32_t ink,
                              std::string hint);
platform::Placement clip(std::string name, std::string symbol, Span span, platform::Rect rect);
platform::Placement picture(Span span, platform::Rect rect, platform::Look look);
// A picture that moves from `rect` to `to` and fades from `alphaFrom` to `alphaTo` over its span.
platform::Placement tween(Span span, platform::Rect rect, platform::Rect to, double alphaFrom, double alphaTo,
                          platform::Look look);

// The pictures from index `from` on, which start with `fade`, come in over it: each is cut where
// the fade ends, and its part within the fade goes from clear to its own opacity. Labels are
// left as they are: they are always shown whole.
void fadeIn(std::vector<platform::Placement>& scene, std::size_t from, Span fade);

// The smallest rect around the points.
platform::Rect boundsOf(const std::vector<Vec>& points);
// A look of `shape` (polygon or line) whose points are given on the canvas, and the rect that
// holds them: the points are stored in that rect's unit box.
struct Outline {
    platform::Rect rect;
    platform::Look look;
};
Outline outline(const std::vector<Vec>& points, platform::Look look);
// A filled polygon picture with its corners on the canvas.
platform::Placement polygon(Span span, const std::vector<Vec>& points, platform::Look look);
// A straight stroke from a to b.
platform::Placement line(Span span, Vec a, Vec b, double width, std::uint32_t colour);
// Looks whose points lie in their rect's unit box, for shapes that move with a tweened rect.
platform::Look polygonLook(std::vector<platform::Point> unitPoints, std::uint32_t fill);
platform::Look lineLook(std::vector<platform::Point> unitPoints, double width, std::uint32_t colour);

// The arch outline over a rect: straight sides and a round top of `rise` pixels.
std::vector<Vec> archPoints(const platform::Rect& r, double rise);

platform::Symbol makeSymbol(std::string name, int frames, std::vector<platform::Placement> placements);

}  // namespace art
