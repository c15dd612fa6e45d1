#include "platform/artwork.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

// How far the span has run at a frame: 0 on its first frame, 1 on its last.
double progress(const Placement& placement, int frame)
{
    if (placement.lastFrame <= placement.firstFrame)
        return 0.0;
    const int clamped = std::clamp(frame, placement.firstFrame, placement.lastFrame);
    return static_cast<double>(clamped - placement.firstFrame) /
           static_cast<double>(placement.lastFrame - placement.firstFrame);
}

}  // namespace

Rect Placement::rectAt(int frame) const
{
    if (!to)
        return rect;
    const double t = progress(*this, frame);
    // std::lerp lands exactly on the end value at t == 1, so the last frame shows `to` itself.
    return {std::lerp(rect.x, to->x, t), std::lerp(rect.y, to->y, t), std::lerp(rect.w, to->w, t),
            std::lerp(rect.h, to->h, t)};
}

double Placement::alphaAt(int frame) const { return std::lerp(alphaFrom, alphaTo, progress(*this, frame)); }

double Look::cornerRadius(const Rect& rect) const
{
    const double shorter = std::min(rect.w, rect.h);
    return std::min(radius.value_or(shorter / 4), shorter / 2);
}

void Symbol::index()
{
    // Each placement on the frames of its span that the symbol has.
    const auto eachFrame = [this](const Placement& placement, const auto& visit) {
        const int last = std::min(placement.lastFrame, frameCount);
        for (int frame = std::max(placement.firstFrame, 1); frame <= last; ++frame)
            visit(static_cast<std::size_t>(frame - 1));
    };
    // Counted first, so that each frame's list is made at its size once.
    const auto frames = static_cast<std::size_t>(std::max(frameCount, 0));
    std::vector<std::size_t> covering(frames, 0);
    for (const Placement& placement : placements)
        eachFrame(placement, [&](std::size_t at) { ++covering[at]; });
    byFrame.assign(frames, {});
    for (std::size_t at = 0; at < frames; ++at)
        byFrame[at].reserve(covering[at]);
    for (std::size_t i = 0; i < placements.size(); ++i)
        eachFrame(placements[i], [&](std::size_t at) { byFrame[at].push_back(i); });

    // Each name's numbers, one for each kind and symbol it comes with (nearly always one).
    std::unordered_map<std::string_view, std::vector<std::size_t>> numbersOf;
    std::vector<std::size_t> firstWith;  // for each number, the first placement that has it
    sameObject.assign(placements.size(), kUnnamed);
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const Placement& p = placements[i];
        if (p.name.empty())
            continue;
        std::vector<std::size_t>& numbers = numbersOf[p.name];
        const auto same = std::find_if(numbers.begin(), numbers.end(), [&](std::size_t n) {
            const Placement& q = placements[firstWith[n]];
            return q.kind == p.kind && q.symbol == p.symbol;
        });
        if (same != numbers.end()) {
            sameObject[i] = *same;
        } else {
            sameObject[i] = firstWith.size();
            numbers.push_back(firstWith.size());
            firstWith.push_back(i);
        }
    }
}

const Symbol* Artwork::find(const std::string& name) const
{
    const auto found = symbols.find(name);
    return found == symbols.end() ? nullptr : &found->second;
}

}  // namespace platform
