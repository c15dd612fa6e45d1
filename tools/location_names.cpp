/*
 * Gives each location of the map a name of its own and words the buttons' labels from those names.
 * The constructor does all the work: it finds the ways back first, then deals out words by kind in
 * table order, filling maps keyed by frame. The other methods only read those maps, so a name
 * depends on the order of the table: a location inserted early renumbers later ones of its kind.
 */
#include "location_names.h"

#include "scene/location_table.h"
#include "scene/story_frames.h"
#include "scene/ways_back.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace art {

namespace {

// Words for each kind of location (scene::locationKind); the n-th location of a kind takes
// word n % size, numbered by how often that word has come up.
constexpr std::array<std::string_view, 4> kSideViewWords = {"Alcove", "Closet", "Pantry", "Niche"};
constexpr std::array<std::string_view, 4> kPassageWords = {"Stairs", "Passage", "Landing", "Archway"};
constexpr std::array<std::string_view, 6> kJunctionWords = {"Hallway", "Gallery", "Cellar",
                                                            "Library", "Crypt",   "Tower"};

}  // namespace

MapNames::MapNames(const std::vector<scene::HeldFrame>& table)
{
    // Checked first, because front() on an empty vector is undefined.
    if (table.empty())
        throw std::runtime_error("the location table is empty");
    const scene::HeldFrame& root = table.front();

    scene::WaysBack ways = scene::findWaysBack(table);
    if (!ways.fault.empty())
        throw std::runtime_error(ways.fault);
    waysBack_ = std::move(ways.back);
    // These two get a name but no place here. The title screen's name is in lower case because
    // label puts it after "To" or "Back to".
    names_[scene::kStartupFrame] = "the title screen";
    names_[scene::kDoorFrame] = "Code door";
    names_[root.frame] = "Hall";
    // The first location is made a junction without asking locationKind, and the loop skips it, so
    // the first other junction is still Hallway 1.
    places_[root.frame] = {scene::LocationKind::Junction, "Hall", 0, "Hall"};
    std::map<std::string_view, int> used;
    std::array<std::size_t, 3> ofKind{};  // side views, passages, junctions named so far
    for (const scene::HeldFrame& location : table) {
        if (location.frame == root.frame)
            continue;
        const scene::LocationKind kind = scene::locationKind(location);
        // The kind serves as an index, so its values must stay within 0 to 2.
        const std::size_t n = ofKind[static_cast<std::size_t>(kind)]++;
        const std::string_view word = kind == scene::LocationKind::SideView ? kSideViewWords[n % kSideViewWords.size()]
                                      : kind == scene::LocationKind::Passage
                                          ? kPassageWords[n % kPassageWords.size()]
                                          : kJunctionWords[n % kJunctionWords.size()];
        // The fifth side view has n = 4, and 4 % 4 = 0 gives Alcove again, now numbered 2: "Alcove
        // 2".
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
    // An unknown location does not throw here and simply gets "To"; an unnamed target does throw,
    // in nameOf.
    const auto wayBack = waysBack_.find(location);
    const bool back = wayBack != waysBack_.end() && wayBack->second == target;
    return (back ? "Back to " : "To ") + nameOf(target);
}

}  // namespace art
