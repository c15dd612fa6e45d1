#include "artwork/artwork.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace artwork {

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

Rect Placement::tweenedRect(int frame) const
{
    const double t = progress(*this, frame);
    // std::lerp lands exactly on the end value at t == 1, so the last frame shows `to` itself.
    return {std::lerp(rect.x, to->x, t), std::lerp(rect.y, to->y, t), std::lerp(rect.w, to->w, t),
            std::lerp(rect.h, to->h, t)};
}

double Placement::tweenedAlpha(int frame) const { return std::lerp(alphaFrom, alphaTo, progress(*this, frame)); }

double Look::cornerRadius(const Rect& rect) const
{
    const double shorter = std::min(rect.w, rect.h);
    return std::min(radius.value_or(shorter / 4), shorter / 2);
}

void Symbol::index()
{
    // A run starts at frame 1 and wherever a placement starts or ends within the symbol: marked
    // frame by frame, which costs less than sorting the starts (the frames are bounded, and the
    // frames of all symbols together too).
    const int frames = std::max(frameCount, 0);
    std::vector<bool> starts(static_cast<std::size_t>(frames) + 1, false);
    for (const Placement& placement : placements) {
        for (const int start : {placement.firstFrame, placement.lastFrame + 1}) {
            if (start > 1 && start <= frames)
                starts[static_cast<std::size_t>(start)] = true;
        }
    }
    runStarts.assign(1, 1);
    for (int frame = 2; frame <= frames; ++frame) {
        if (starts[static_cast<std::size_t>(frame)])
            runStarts.push_back(frame);
    }
    runs.assign(runStarts.size(), {});
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const auto from = std::lower_bound(runStarts.begin(), runStarts.end(), placements[i].firstFrame);
        const auto to = std::upper_bound(from, runStarts.end(), placements[i].lastFrame);
        for (auto run = from; run != to; ++run)
            runs[static_cast<std::size_t>(run - runStarts.begin())].push_back(i);
    }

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

const std::vector<std::size_t>& Symbol::onFrame(int frame) const
{
    if (frame < 1 || frame > frameCount || runStarts.empty())
        throw std::out_of_range("frame " + std::to_string(frame) + " of a symbol of " + std::to_string(frameCount));
    const auto run = std::upper_bound(runStarts.begin(), runStarts.end(), frame) - 1;
    return runs[static_cast<std::size_t>(run - runStarts.begin())];
}

const Symbol* Artwork::find(const std::string& name) const
{
    const auto found = symbols.find(name);
    return found == symbols.end() ? nullptr : &found->second;
}

}  // namespace artwork
