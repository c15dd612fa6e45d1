#include "prop_art.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace art {

using platform::Rect;
using platform::Shape;

namespace {

constexpr int kFramesWithoutEnd = 24;  // one second at 24 ticks a second
constexpr int kLeastFrames = 2;        // an idle frame and at least one more
constexpr std::size_t kIntroProps = 3;
constexpr std::size_t kEndingProps = 3;
constexpr int kCabinetFrames = 12;

// What a prop's button says, and the colour of its pictures, chosen by its number.
constexpr std::array<std::string_view, 16> kPropNames = {
    "Vase",  "Clock", "Lamp",   "Candle", "Book", "Jar",   "Bell", "Mask",
    "Globe", "Skull", "Kettle", "Mirror", "Doll", "Chest", "Urn",  "Fan"};
constexpr std::array<std::uint32_t, 5> kPropColours = {0x6b4f2a, 0x3f5e3a, 0x5a3f6b, 0x2f5f66,
                                                       0x6b2f3a};

constexpr Rect kPropPicture{0, 0, kPropWidth, kPropHeight - kTargetSize - kTargetGap};
constexpr Rect kPropButton{0, kPropHeight - kTargetSize, kPropWidth, kTargetSize};

}  // namespace

int propFrames(const props::PropRow& row)
{
    return std::max(row.endFrame.value_or(kFramesWithoutEnd), kLeastFrames);
}

platform::Symbol propSymbol(const props::PropRow& row)
{
    const int frames = propFrames(row);
    const auto index = static_cast<std::size_t>(row.number);
    const std::uint32_t fill = kPropColours[index % kPropColours.size()];
    const double side = kPropPicture.h;
    return makeSymbol(std::string(row.className), frames,
                      {picture(onFrame(1), kPropPicture, plain(fill, Shape::Ellipse)),
                       tween({2, frames}, {0, 0, side, side}, {kPropWidth - side, 0, side, side},
                             1.0, 0.5, plain(fill, Shape::Ellipse)),
                       button(props::buttonName(row.number), {1, frames}, kPropButton,
                              std::string(kPropNames[index % kPropNames.size()]))});
}

platform::Placement propClip(const props::PropRow& row, Span span, double x, double y)
{
    return clip("prop" + std::to_string(row.number), std::string(row.className), span,
                {x, y, kPropWidth, kPropHeight});
}

platform::Symbol cabinetSymbol(const props::PropRow& inside)
{
    const Span all{1, kCabinetFrames};
    const int half = kCabinetFrames / 2;
    const Rect doorShut{8, 8, kPropWidth - 16, kCabinetHeight - kPropHeight - 24};
    const Rect doorOpen{8, 8, 24, doorShut.h};
    return makeSymbol(
        kCabinetSymbol, kCabinetFrames,
        {picture(all, {0, 0, kPropWidth, kCabinetHeight}, plain(0x3b2a1a)),
         tween({1, half}, doorShut, doorOpen, 1.0, 1.0, plain(0x5c4329)),
         tween({half + 1, kCabinetFrames}, doorOpen, doorShut, 1.0, 1.0, plain(0x5c4329)),
         propClip(inside, all, 0, kCabinetHeight - kPropHeight)});
}

PropPlan planProps(const std::vector<props::PropRow>& table,
                   const std::vector<scene::HeldFrame>& locations, int cabinetLocation)
{
    if (table.size() < kIntroProps + kEndingProps + 1)
        throw std::runtime_error("too few props to place");
    PropPlan plan;
    std::size_t next = 0;
    while (plan.intro.size() < kIntroProps)
        plan.intro.push_back(&table[next++]);
    while (plan.ending.size() < kEndingProps)
        plan.ending.push_back(&table[next++]);
    plan.inCabinet = &table[next++];
    for (const scene::HeldFrame& location : locations) {
        if (next == table.size())
            break;
        if (location.frame != cabinetLocation)
            plan.onLocation[location.frame] = &table[next++];
    }
    if (next != table.size())
        throw std::runtime_error(std::to_string(table.size() - next) + " props have no place");
    return plan;
}

}  // namespace art
