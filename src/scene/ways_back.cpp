/*
 * Works out, from the go-to targets in the location table, a tree of parents, then for each
 * location the nearest ancestor that one of its controls leads to. The result for the shipped
 * table is computed once, on first use, and wayBackOf reads it. placesBeyond searches outward from
 * each location, using wayBackOf to leave out the step back at each stop, and keeps its answers
 * for later calls too.
 */
#include "scene/ways_back.h"

#include "scene/location_table.h"
#include "scene/story_frames.h"

#include <algorithm>
#include <set>

namespace scene {

namespace {

bool leadsTo(const HeldFrame& location, int target)
{
    return std::any_of(location.bindings.begin(), location.bindings.end(),
                       [&](const Binding& binding) { return binding.target == target; });
}

bool isPlace(int frame) { return findLocation(frame) || frame == kDoorFrame; }

const WaysBack& shippedWaysBack()
{
    static const WaysBack ways = findWaysBack(locationTable());
    return ways;
}

}  // namespace

WaysBack findWaysBack(const std::vector<HeldFrame>& table)
{
    if (table.empty())
        return {{}, "the location table is empty"};
    const HeldFrame& root = table.front();

    // The root's ways into the map start its wings; every other location's parent is the one
    // location of its own wing, below it in frame order, that leads to it.
    std::vector<int> wingStarts;
    for (const Binding& binding : root.bindings) {
        // Targets at or before the root, or past the last location such as the door, start no
        // wing.
        if (binding.target > root.frame && binding.target <= kLastLocation)
            wingStarts.push_back(binding.target);
    }
    std::sort(wingStarts.begin(), wingStarts.end());
    // A frame's wing is the greatest start not above it, or 0 before the first: with starts 99 and
    // 150, frame 120 gives 99 and frame 150 gives 150.
    const auto wingOf = [&](int frame) {
        const auto after = std::upper_bound(wingStarts.begin(), wingStarts.end(), frame);
        return after == wingStarts.begin() ? 0 : *(after - 1);
    };
    std::map<int, int> parents;
    for (const HeldFrame& location : table) {
        if (location.frame == root.frame)
            continue;
        if (std::binary_search(wingStarts.begin(), wingStarts.end(), location.frame)) {
            parents[location.frame] = root.frame;
            continue;
        }
        std::vector<int> candidates;
        for (const HeldFrame& other : table) {
            // A parent's lower frame number makes each chain of parents descend, so the climb
            // below cannot loop.
            if (other.frame != root.frame && other.frame < location.frame &&
                wingOf(other.frame) == wingOf(location.frame) && leadsTo(other, location.frame))
                candidates.push_back(other.frame);
        }
        if (candidates.size() != 1)
            return {{},
                    "location " + std::to_string(location.frame) + " has " + std::to_string(candidates.size()) +
                        " parent locations, not one"};
        parents[location.frame] = candidates.front();
    }

    parents[root.frame] = kStartupFrame;  // the way the player came in
    WaysBack ways;
    for (const HeldFrame& location : table) {
        int back = parents.at(location.frame);
        // Climb until a control matches: a location whose parent is 120 but which has no control
        // to 120 tries 120's parent next. The start-up frame has no parent entry, so passing it
        // ends in the fault.
        while (!leadsTo(location, back)) {
            const auto up = parents.find(back);
            if (up == parents.end())
                return {{}, "location " + std::to_string(location.frame) + " has no way back toward the start"};
            back = up->second;
        }
        ways.back[location.frame] = back;
    }
    return ways;
}

int wayBackOf(int location)
{
    const auto& back = shippedWaysBack().back;
    const auto found = back.find(location);
    // If the table was faulted the map is empty, so every frame gives 0.
    return found != back.end() ? found->second : 0;
}

const std::vector<int>& placesBeyond(int location)
{
    static const std::map<int, std::vector<int>> beyond = [] {
        std::map<int, std::vector<int>> all;
        for (const HeldFrame& from : locationTable()) {
            std::set<int> reached{from.frame};
            std::vector<int> next{from.frame};
            while (!next.empty()) {
                const HeldFrame* at = findLocation(next.back());
                next.pop_back();
                if (!at)
                    continue;  // the door: nothing on from it
                for (const Binding& way : at->bindings) {
                    // A place is queued only when first inserted, so loops in the map still end.
                    if (way.target != wayBackOf(at->frame) && isPlace(way.target) && reached.insert(way.target).second)
                        next.push_back(way.target);
                }
            }
            all[from.frame] = {reached.begin(), reached.end()};
        }
        return all;
    }();
    static const std::vector<int> none;
    const auto found = beyond.find(location);
    return found != beyond.end() ? found->second : none;
}

}  // namespace scene
