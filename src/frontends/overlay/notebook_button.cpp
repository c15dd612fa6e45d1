#include "frontends/overlay/notebook_button.h"

#include <algorithm>

namespace overlay {

namespace {

using artwork::Rect;
using artwork::Shape;

constexpr std::uint32_t kGround = 0x1b1410;  // as the sound switch
constexpr std::uint32_t kRim = 0x8a6a3a;
constexpr std::uint32_t kCover = 0xc89a5a;
constexpr std::uint32_t kLeaves = 0xfff4dc;
constexpr std::uint32_t kShade = 0x000000;
constexpr std::uint32_t kPage = 0x221a14;
constexpr std::uint32_t kInk = 0xfff4dc;

constexpr Rect kRimRect{kNotebookRect.x + 10, kNotebookRect.y + 10, 76, 76};
constexpr Rect kFaceRect{kRimRect.x + 4, kRimRect.y + 4, 68, 68};

// The page: below the buttons, above the banner's strip.
constexpr Rect kPageRect{32, 128, 656, 1020};
constexpr double kPadding = 28;
constexpr double kHeadingHeight = 72;
constexpr double kLineHeight = 64;
constexpr int kHeadingFont = 40;
constexpr int kLineFont = 26;

components::OverlayItem item(Rect rect, Shape shape, std::uint32_t fill, double opacity = 1.0)
{
    artwork::Look look;
    look.shape = shape;
    look.fill = fill;
    return {rect, std::move(look), opacity};
}

components::OverlayItem words(Rect rect, const std::string& text, int size)
{
    components::OverlayItem said = item(rect, Shape::None, kPage);
    said.look.label = text;
    said.look.ink = kInk;
    said.look.fontSize = size;
    return said;
}

}  // namespace

std::vector<components::OverlayItem> notebookItems(bool open, const std::vector<std::string>& lines)
{
    std::vector<components::OverlayItem> items;
    if (open) {
        items.push_back(item({0, 0, 10000, 10000}, Shape::Rect, kShade, 0.6));  // the game dimmed under the page
        components::OverlayItem page = item(kPageRect, Shape::RoundRect, kPage);
        page.look.radius = 24;
        items.push_back(std::move(page));
        const double x = kPageRect.x + kPadding, w = kPageRect.w - 2 * kPadding;
        items.push_back(words({x, kPageRect.y + kPadding, w, kHeadingHeight}, "Notebook", kHeadingFont));
        double y = kPageRect.y + kPadding + kHeadingHeight + kPadding / 2;
        for (const std::string& line : lines) {
            if (y + kLineHeight > kPageRect.y + kPageRect.h - kPadding)
                break;
            items.push_back(words({x, y, w, kLineHeight}, line, kLineFont));
            y += kLineHeight;
        }
        items.push_back(words({x, kPageRect.y + kPageRect.h - kPadding - kLineHeight, w, kLineHeight},
                              "Tap anywhere or press N to close.", kLineFont));
    }
    items.push_back(item(kRimRect, Shape::Ellipse, kRim));
    items.push_back(item(kFaceRect, Shape::Ellipse, kGround));
    // A closed book: its cover, the edge of its leaves, and its spine.
    items.push_back(item({kFaceRect.x + 18, kFaceRect.y + 14, 32, 40}, Shape::Rect, kCover));
    items.push_back(item({kFaceRect.x + 46, kFaceRect.y + 17, 5, 34}, Shape::Rect, kLeaves));
    items.push_back(item({kFaceRect.x + 18, kFaceRect.y + 14, 6, 40}, Shape::Rect, kRim));
    return items;
}

}  // namespace overlay
