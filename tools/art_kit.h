// The shipped artwork's building blocks: the canvas, touch-target sizes, the palette, and short
// ways to make each kind of placement.
#pragma once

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
inline constexpr double kRowPitch = kTargetSize + kTargetGap;

// Light ink on dark fills: every pairing here has a contrast of 4.5:1 or more.
namespace colour {
inline constexpr std::uint32_t kInk = 0xffffff;
inline constexpr std::uint32_t kBackdrop = 0x101418;
inline constexpr std::uint32_t kTitle = 0x000000;
inline constexpr std::uint32_t kCaption = 0x1c1c24;
inline constexpr std::uint32_t kButton = 0x1e4d7a;
inline constexpr std::uint32_t kField = 0x000000;
inline constexpr std::uint32_t kDanger = 0x8b1a1a;
inline constexpr std::uint32_t kClue = 0x3a2f24;
}  // namespace colour

struct Span {
    int first;
    int last;
};

inline Span onFrame(int frame)
{
    return {frame, frame};
}

platform::Look labelled(std::string label, std::uint32_t fill, int fontSize = 32,
                        platform::Shape shape = platform::Shape::RoundRect);
platform::Look plain(std::uint32_t fill, platform::Shape shape = platform::Shape::Rect);

platform::Placement button(std::string name, Span span, platform::Rect rect, std::string label);
platform::Placement textField(std::string name, Span span, platform::Rect rect);
platform::Placement clip(std::string name, std::string symbol, Span span, platform::Rect rect);
platform::Placement picture(Span span, platform::Rect rect, platform::Look look);
// A picture that moves from `rect` to `to` and fades from `alphaFrom` to `alphaTo` over its span.
platform::Placement tween(Span span, platform::Rect rect, platform::Rect to, double alphaFrom,
                          double alphaTo, platform::Look look);

// Full-width rows from the top of the canvas down: a title, then a caption.
platform::Rect titleRect();
platform::Rect captionRect();
// The rects of `count` full-width touch targets stacked up from the bottom margin.
std::vector<platform::Rect> bottomRows(std::size_t count);

platform::Symbol makeSymbol(std::string name, int frames,
                            std::vector<platform::Placement> placements);

}  // namespace art
