// Where the desktop services component draws its banner, its full-screen advert, its dialogs and
// its notices over the game, and how they look: canvas pixels of the game's 720 x 1280 portrait
// canvas, labels of 28 px or more in light ink on dark fills (4.5:1 or better), touch targets of
// at least 96 x 96.
#pragma once

#include "components/banner_strip.h"
#include "components/overlay.h"

#include <string>
#include <vector>

namespace components::desktop_layout {

inline constexpr double kCanvasWidth = 720;
inline constexpr double kCanvasHeight = 1280;

// A banner is 320 x 50 dp at 2x. Placed in the bottom row, it takes the bottom strip of the
// canvas, which the game's own touch targets keep clear of.
inline constexpr double kBannerWidth = 640;
inline constexpr double kBannerHeight = kBannerStripHeight;

// Places of the three-by-three grid, numbered row by row from the top left.
inline constexpr int kFirstPlace = 1;
inline constexpr int kLastPlace = 9;

artwork::Rect bannerRect(int place);  // place from kFirstPlace to kLastPlace
OverlayItem banner(int place);

// A modal as drawn: what to paint, in paint order, and where each of its choices is tapped, one
// rect a choice in the order of its choices, which is also their reading order. Where rects
// overlap, the first that holds the point takes the tap. `rings` say, in the same order, what
// the focus ring goes around when keys stand on a choice: its button, or what it shows.
struct Modal {
    std::vector<OverlayItem> items;
    std::vector<artwork::Rect> targets;
    std::vector<artwork::Rect> rings;
};

// The full-screen advert: its close button (the first choice), then its body (the second).
Modal advert();
// A dialog panel over a dimmed game: the title and message (either may be empty) above a row of
// buttons, one a choice, left to right.
Modal dialog(const std::string& title, const std::string& message, const std::vector<std::string>& buttons);
// A short notice above the bottom strip.
OverlayItem notice(const std::string& message, double opacity);
// A short notice in the bottom strip itself, where adverts are shown and no control of the game
// lies: over the banner, if there is one.
OverlayItem stripNotice(const std::string& message, double opacity);
// A banner and a notice both in the bottom strip share it, the banner's half above the notice's,
// so that neither covers the other's words; elsewhere they are left as they are.
void shareStrip(OverlayItem& banner, OverlayItem& notice);

}  // namespace components::desktop_layout
