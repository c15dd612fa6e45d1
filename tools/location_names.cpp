/*
 * Turns the location table into the words on the buttons. The constructor does the work in steps
 * that build on one another: it splits the map into wings, finds a parent for the locations in
 * them, climbs from parent to parent to find where a way back really leads, and then numbers the
 * names. The lookups afterwards read the maps it filled. A table that does not fit the expected
 * tree makes construction throw, so a half-named map never gets into use.
 */
#include "location_names.h"

#include "scene/location_table.h"
#include "scene/story_frames.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace art {

namespace {

// Words for each kind of location (scene::locationKind); the n-th location of a kind takes
// word n % size, numbered by how often that word has come up.
constexpr std::array<std::string_view, 4> kSideViewWords = {"Alcove", "Closet", "Pantry", "Niche"};
// No word occurs twice in the three lists, so word and number together make a unique name. A word
// also needs its row in kWordLooks in location_palette.cpp; without one, lookOf falls back to the
// look of the Hall.
constexpr std::array<std::string_view, 4> kPassageWords = {"Stairs", "Passage", "Landing", "Archway"};
constexpr std::array<std::string_view, 6> kJunctionWords = {"Hallway", "Gallery", "Cellar",
                                                            "Library", "Crypt",   "Tower"};

bool leadsTo(const scene::HeldFrame& location, int target)
{
    return std::any_of(location.bindings.begin(), location.bindings.end(),
                       [&](const scene::Binding& binding) { return binding.target == target; });
}

}  // namespace

MapNames::MapNames(const std::vector<scene::HeldFrame>& table)
{
    // front() needs at least one row, and the first row is taken as the root.
    if (table.empty())
        throw std::runtime_error("the location table is empty");
    const scene::HeldFrame& root = table.front();

    // The root's ways into the map start its wings; every other location's parent is the one
    // location of its own wing, below it in frame order, that leads to it.
    std::vector<int> wingStarts;
    for (const scene::Binding& binding : root.bindings) {
        if (binding.target > root.frame && binding.target <= scene::kLastLocation)
            wingStarts.push_back(binding.target);
    }
    std::sort(wingStarts.begin(), wingStarts.end());
    // A wing is known by the greatest start not above the frame: with starts at 10 and 50, frame
    // 30 belongs to 10, frame 50 to 50, and frame 5 gets 0 for no wing.
    const auto wingOf = [&](int frame) {
        const auto after = std::upper_bound(wingStarts.begin(), wingStarts.end(), frame);
        return after == wingStarts.begin() ? 0 : *(after - 1);
    };
    for (const scene::HeldFrame& location : table) {
        if (location.frame == root.frame)
            continue;
        // A wing's first location hangs from the root even if other locations lead to it as well,
        // so it skips the search.
        if (std::binary_search(wingStarts.begin(), wingStarts.end(), location.frame)) {
            parents_[location.frame] = root.frame;
            continue;
        }
        // Candidates have lower frames than the location, so a deeper place's button back to it
        // does not make that place its parent.
        std::vector<int> candidates;
        for (const scene::HeldFrame& other : table) {
            if (other.frame != root.frame && other.frame < location.frame &&
                wingOf(other.frame) == wingOf(location.frame) && leadsTo(other, location.frame))
                candidates.push_back(other.frame);
        }
        if (candidates.size() != 1)
            throw std::runtime_error("location " + std::to_string(location.frame) + " has " +
                                     std::to_string(candidates.size()) + " parent locations, not one");
        parents_[location.frame] = candidates.front();
    }

    // Must be set before the climb below, which looks up the root's parent too. The startup frame
    // gets no parent here, and that is how a failed climb is noticed.
    parents_[root.frame] = scene::kStartupFrame;  // the way the player came in
    for (const scene::HeldFrame& location : table) {
        int back = parents_.at(location.frame);
        // If 40 has parent 30 and 30 has parent 10, but 40 has a button to 10 and none to 30, its
        // way back is 10. Parents have lower frames than their children, so the climb through the
        // locations comes to an end.
        while (!leadsTo(location, back)) {
            const auto up = parents_.find(back);
            if (up == parents_.end())
                throw std::runtime_error("location " + std::to_string(location.frame) +
                                         " has no way back toward the start");
            back = up->second;
        }
        waysBack_[location.frame] = back;
    }
    names_[scene::kStartupFrame] = "the title screen";
    names_[scene::kDoorFrame] = "Code door";
    names_[root.frame] = "Hall";
    places_[root.frame] = {scene::LocationKind::Junction, "Hall", 0, "Hall"};
    std::map<std::string_view, int> used;
    std::array<std::size_t, 3> ofKind{};  // side views, passages, junctions named so far
    for (const scene::HeldFrame& location : table) {
        if (location.frame == root.frame)
            continue;
        const scene::LocationKind kind = scene::locationKind(location);
        // The kind's value is the index, so a new kind needs a larger array. For the fifth side
        // view n is 4, 4 % 4 picks "Alcove" again, and the count in `used` makes it "Alcove 2".
        const std::size_t n = ofKind[static_cast<std::size_t>(kind)]++;
        const std::string_view word = kind == scene::LocationKind::SideView ? kSideViewWords[n % kSideViewWords.size()]
                                      : kind == scene::LocationKind::Passage
                                          ? kPassageWords[n % kPassageWords.size()]
                                          : kJunctionWords[n % kJunctionWords.size()];
        const int number = ++used[word];
        const std::string name = std::string(word) + " " + std::to_string(number);
        names_[location.frame] = name;
        places_[location.frame] = {kind, std::string(word), number, name};
    }
}

const Place& MapNames::placeOf(int location) const
{
    const auto found = places_.find(location);
    if (found == places_.end())
        throw std::out_of_range("no location at frame " + std::to_string(location));
    return found->second;
}

int MapNames::wayBackOf(int location) const
{
    const auto found = waysBack_.find(location);
    if (found == waysBack_.end())
        throw std::out_of_range("no location at frame " + std::to_string(location));
    return found->second;
}

const std::string& MapNames::nameOf(int frame) const
{
    const auto found = names_.find(frame);
    if (found == names_.end())
        throw std::out_of_range("no name for frame " + std::to_string(frame));
    return found->second;
}

std::string MapNames::label(int location, int target) const
{
    const auto wayBack = waysBack_.find(location);
    // A location without a way back on record gets "To "; a target without a name still throws,
    // from nameOf.
    const bool back = wayBack != waysBack_.end() && wayBack->second == target;
    return (back ? "Back to " : "To ") + nameOf(target);
}

}  // namespace art
