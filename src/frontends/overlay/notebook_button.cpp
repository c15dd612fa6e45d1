/*
 * Lays out the notebook's button and, while it is open, the page over the game, as a flat list of
 * items in which later ones paint over earlier ones. The page's texts are chosen in one function,
 * which the drawing code also calls, so what is drawn and what is reported as text cannot differ.
 * Positions derive from the page and button rectangles, so moving either one moves its contents
 * too.
 */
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

constexpr Rect kRimRect = kNotebookSign;
// Inset by 4 on each side (76 - 2 * 4 = 68), which leaves a ring of the rim showing around the
// face.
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
    // Shape::None, because the rectangle is there only to place the label.
    components::OverlayItem said = item(rect, Shape::None, kPage);
    said.look.label = text;
    said.look.ink = kInk;
    said.look.fontSize = size;
    return said;
}

// Where the lines of the page begin, and the last place one may end.
constexpr double kLinesTop = kPageRect.y + kPadding + kHeadingHeight + kPadding / 2;
constexpr double kLinesBottom = kPageRect.y + kPageRect.h - kPadding;

constexpr const char* kHeading = "Notebook";
constexpr const char* kHowToClose = "Tap anywhere, or press N or Esc, to close.";

}  // namespace

// The heading is always first and the closing hint always last, so even with no lines there are
// two texts; notebookItems relies on that.
std::vector<std::string> notebookPage(const std::vector<std::string>& lines)
{
    std::vector<std::string> texts{kHeading};
    // The heading is already in texts, so its size is one more than the lines taken: at size 1 the
    // next is lines[0]. Lines start at y = 242 and must end by 1120, so at most 13 of 64 pixels
    // are taken and the rest are dropped.
    for (double y = kLinesTop; texts.size() <= lines.size() && y + kLineHeight <= kLinesBottom; y += kLineHeight)
        texts.push_back(lines[texts.size() - 1]);
    texts.emplace_back(kHowToClose);
    return texts;
}

std::vector<components::OverlayItem> notebookItems(bool open, const std::vector<std::string>& lines)
{
    std::vector<components::OverlayItem> items;
    if (open) {
        items.push_back(item({0, 0, 10000, 10000}, Shape::Rect, kShade, 0.6));  // the game dimmed under the page
        components::OverlayItem page = item(kPageRect, Shape::RoundRect, kPage);
        page.look.radius = 24;
        items.push_back(std::move(page));
        const double x = kPageRect.x + kPadding, w = kPageRect.w - 2 * kPadding;
        const std::vector<std::string> texts = notebookPage(lines);
        items.push_back(words({x, kPageRect.y + kPadding, w, kHeadingHeight}, texts.front(), kHeadingFont));
        double y = kLinesTop;
        // Skips the heading and the hint, which have places of their own; with just those two
        // texts the loop does not run.
        for (auto line = texts.begin() + 1; line + 1 != texts.end(); ++line, y += kLineHeight)
            items.push_back(words({x, y, w, kLineHeight}, *line, kLineFont));
        items.push_back(words({x, kLinesBottom - kLineHeight, w, kLineHeight}, texts.back(), kLineFont));
    }
    // The button is added after the page, open or shut, so the dimming does not cover it.
    items.push_back(item(kRimRect, Shape::Ellipse, kRim));
    items.push_back(item(kFaceRect, Shape::Ellipse, kGround));
    // A closed book: its cover, the edge of its leaves, and its spine.
    items.push_back(item({kFaceRect.x + 18, kFaceRect.y + 14, 32, 40}, Shape::Rect, kCover));
    // Three pixels shorter than the cover at top and bottom, and at its right edge, so the cover
    // shows around the leaves.
    items.push_back(item({kFaceRect.x + 46, kFaceRect.y + 17, 5, 34}, Shape::Rect, kLeaves));
    items.push_back(item({kFaceRect.x + 18, kFaceRect.y + 14, 6, 40}, Shape::Rect, kRim));
    return items;
}

}  // namespace overlay
