#include "location_art.h"

#include <algorithm>
#include <stdexcept>

namespace art {

using platform::Placement;
using platform::Rect;

namespace {

// Buttons stand in a column on the left, the prop (or the cabinet) at the top of a column on the
// right, and the clue, where there is one, right across below both.
constexpr double kTop = kMargin + kRowPitch;
constexpr double kRightColumn = kCanvasWidth - kMargin - kPropWidth;
constexpr double kButtonWidth = kRightColumn - kTargetGap * 2 - kMargin;
constexpr double kClueHeight = 128;

// A view of its own shade for each kind of location: side view, passage, junction.
constexpr std::uint32_t kViewFills[] = {0x182028, 0x1a1a26, 0x142019};

std::uint32_t viewFill(const scene::HeldFrame& location)
{
    std::vector<int> targets;
    for (const scene::Binding& binding : location.bindings)
        targets.push_back(binding.target);
    std::sort(targets.begin(), targets.end());
    const auto kinds = std::unique(targets.begin(), targets.end()) - targets.begin();
    return kViewFills[std::min<std::ptrdiff_t>(kinds, 3) - 1];
}

}  // namespace

std::string clueText(std::string_view doorCode)
{
    std::string digits;
    for (std::size_t i = 0; i < doorCode.size(); ++i) {
        if (i > 0)
            digits += i == doorCode.size() / 2 ? " - " : " ";
        digits += doorCode[i];
    }
    return "Scratched on the wall: " + digits;
}

void addLocations(std::vector<Placement>& scene, const std::vector<scene::HeldFrame>& table,
                  const MapNames& names, const PropPlan& plan, std::string_view doorCode)
{
    for (const scene::HeldFrame& location : table) {
        const Span here = onFrame(location.frame);
        scene.push_back(
            picture(here, {0, 0, kCanvasWidth, kCanvasHeight}, plain(viewFill(location))));
        scene.push_back(
            picture(here, titleRect(), labelled(names.nameOf(location.frame), colour::kTitle, 40)));

        double y = kTop;
        for (const scene::Binding& binding : location.bindings) {
            scene.push_back(button(std::string(binding.control), here,
                                   {kMargin, y, kButtonWidth, kTargetSize},
                                   names.label(location.frame, binding.target)));
            y += kRowPitch;
        }
        double bottom = y - kTargetGap;

        if (location.frame == kCabinetLocation) {
            scene.push_back(clip("cabinet", kCabinetSymbol, here,
                                 {kRightColumn, kTop, kPropWidth, kCabinetHeight}));
            bottom = std::max(bottom, kTop + kCabinetHeight);
        } else if (const auto prop = plan.onLocation.find(location.frame);
                   prop != plan.onLocation.end()) {
            scene.push_back(propClip(*prop->second, here, kRightColumn, kTop));
            bottom = std::max(bottom, kTop + kPropHeight);
        }

        if (location.frame == kClueLocation) {
            scene.push_back(picture(
                here, {kMargin, bottom + kRowPitch, kCanvasWidth - 2 * kMargin, kClueHeight},
                labelled(clueText(doorCode), colour::kClue)));
            bottom += kRowPitch + kClueHeight;
        }
        if (bottom > kCanvasHeight - kMargin)
            throw std::runtime_error("location " + std::to_string(location.frame) +
                                     " does not fit on the canvas");
    }
}

}  // namespace art
