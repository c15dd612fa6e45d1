#include "components/desktop_layout.h"
#include "common/utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace components::desktop_layout {

using artwork::Look;
using artwork::Rect;
using artwork::Shape;

namespace {

constexpr double kMargin = 32;
constexpr double kPadding = 32;
constexpr double kGap = 16;
// Between a dialog's buttons: room for the focus ring around one to stand clear of the next.
constexpr double kButtonGap = 2 * kGap;
constexpr double kTarget = 96;

constexpr int kTitleSize = 40;
constexpr int kTextSize = 32;
constexpr int kNoticeSize = 28;
constexpr int kAdvertNameSize = 64;

// Light ink on dark fills, every pairing 4.5:1 or better.
constexpr std::uint32_t kInk = 0xffffff;
constexpr std::uint32_t kShade = 0x000000;
constexpr std::uint32_t kPanel = 0x1c1c24;
constexpr std::uint32_t kButton = 0x1e4d7a;
constexpr std::uint32_t kAdvert = 0x243447;
constexpr std::uint32_t kBanner = 0x3a3a3a;
constexpr std::uint32_t kNotice = 0x303030;
constexpr double kShadeOpacity = 0.6;

constexpr Rect kWholeCanvas{0, 0, kCanvasWidth, kCanvasHeight};
constexpr int kBottomCentre = 8;  // a place of the three-by-three grid

Look look(Shape shape, std::uint32_t fill, std::string label = "", int fontSize = kTextSize)
{
    Look l;
    l.shape = shape;
    l.fill = fill;
    l.ink = kInk;
    l.label = std::move(label);
    l.fontSize = fontSize;
    return l;
}

// A generous guess at the height that text takes once wrapped to `width`: characters are taken
// as wide as 0.55 of the font size, lines as high as 1.3 of it. Nothing here measures glyphs,
// and a box too tall only leaves room.
double textHeight(const std::string& text, double width, int fontSize)
{
    const double perLine = std::max(1.0, std::floor(width / (0.55 * fontSize)));
    double lines = 0;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = text.find('\n', begin);
        const std::string line = text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        const auto characters = common::utf8::characterCount(line);
        lines += std::max(1.0, std::ceil(static_cast<double>(characters) / perLine));
        if (end == std::string::npos)
            break;
        begin = end + 1;
    }
    return std::ceil(lines * 1.3 * fontSize);
}

}  // namespace

Rect bannerRect(int place)
{
    const int column = (place - kFirstPlace) % 3;
    const int row = (place - kFirstPlace) / 3;
    return {column * (kCanvasWidth - kBannerWidth) / 2, row * (kCanvasHeight - kBannerHeight) / 2, kBannerWidth,
            kBannerHeight};
}

OverlayItem banner(int place) { return {bannerRect(place), look(Shape::Rect, kBanner, "Advert banner", kNoticeSize)}; }

Modal advert()
{
    const Rect close{kCanvasWidth - kMargin - 2 * kTarget, kMargin, 2 * kTarget, kTarget};
    const Rect name{kMargin, kCanvasHeight / 2 - 2 * kTarget, kCanvasWidth - 2 * kMargin, 2 * kTarget};
    const Rect hint{kMargin, name.y + name.h + kGap, name.w, kTarget};
    Modal drawn;
    drawn.items = {
        {kWholeCanvas, look(Shape::Rect, kAdvert)},
        {name, look(Shape::Rect, kAdvert, "Advert", kAdvertNameSize)},
        {hint, look(Shape::Rect, kAdvert, "Tap to open it")},
        {close, look(Shape::RoundRect, kShade, "Close")},
    };
    drawn.targets = {close, kWholeCanvas};
    // The body is the whole canvas; its ring goes around what it shows.
    drawn.rings = {close, {name.x, name.y, name.w, hint.y + hint.h - name.y}};
    return drawn;
}

Modal dialog(const std::string& title, const std::string& message, const std::vector<std::string>& buttons)
{
    const double panelWidth = kCanvasWidth - 2 * kMargin;
    const double inner = panelWidth - 2 * kPadding;
    // Padding, the title, the message, the row of buttons, padding; a gap between title and
    // message, two above the buttons. A message too long for the canvas gets the room there is.
    const double titleHeight = title.empty() ? 0 : textHeight(title, inner, kTitleSize);
    const double withoutMessage = 2 * kPadding + kTarget + (titleHeight > 0 ? titleHeight + 2 * kGap : 0);
    const double messageGaps = titleHeight > 0 ? kGap : 2 * kGap;
    const double messageHeight = message.empty() ? 0
                                                 : std::min(textHeight(message, inner, kTextSize),
                                                            kCanvasHeight - 2 * kMargin - withoutMessage - messageGaps);
    const double panelHeight = withoutMessage + (messageHeight > 0 ? messageHeight + messageGaps : 0);
    const Rect panel{kMargin, (kCanvasHeight - panelHeight) / 2, panelWidth, panelHeight};

    Modal drawn;
    drawn.items.push_back({kWholeCanvas, look(Shape::Rect, kShade), kShadeOpacity});
    drawn.items.push_back({panel, look(Shape::RoundRect, kPanel)});
    double y = panel.y + kPadding;
    if (titleHeight > 0) {
        drawn.items.push_back(
            {{panel.x + kPadding, y, inner, titleHeight}, look(Shape::Rect, kPanel, title, kTitleSize)});
        y += titleHeight + kGap;
    }
    if (messageHeight > 0)
        drawn.items.push_back({{panel.x + kPadding, y, inner, messageHeight}, look(Shape::Rect, kPanel, message)});

    const double count = static_cast<double>(std::max<std::size_t>(buttons.size(), 1));
    const double width = (inner - kButtonGap * (count - 1)) / count;
    const double top = panel.y + panel.h - kPadding - kTarget;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Rect at{panel.x + kPadding + static_cast<double>(i) * (width + kButtonGap), top, width, kTarget};
        drawn.items.push_back({at, look(Shape::RoundRect, kButton, buttons[i])});
        drawn.targets.push_back(at);
    }
    drawn.rings = drawn.targets;
    return drawn;
}

OverlayItem notice(const std::string& message, double opacity)
{
    const double width = kCanvasWidth - 4 * kMargin;
    const double height = std::max(kTarget, textHeight(message, width - 2 * kPadding, kNoticeSize) + 2 * kGap);
    const double bottom = kCanvasHeight - kBannerHeight - kMargin;
    return {
        {2 * kMargin, bottom - height, width, height}, look(Shape::RoundRect, kNotice, message, kNoticeSize), opacity};
}

OverlayItem stripNotice(const std::string& message, double opacity)
{
    return {bannerRect(kBottomCentre), look(Shape::Rect, kNotice, message, kNoticeSize), opacity};
}

void shareStrip(OverlayItem& banner, OverlayItem& notice)
{
    const Rect strip = bannerRect(kBottomCentre);
    if (banner.rect.y != strip.y || notice.rect.y != strip.y)
        return;
    banner.rect.h = notice.rect.h = strip.h / 2;
    notice.rect.y = strip.y + strip.h / 2;
}

}  // namespace components::desktop_layout
