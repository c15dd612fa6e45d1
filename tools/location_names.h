// A name in words for every frame that the map's buttons lead to, and each location's parent
// location, both derived from the location table so that a label always says where its button
// really leads.
#pragma once

#include "scene/frame_records.h"
#include "scene/location_table.h"

#include <map>
#include <string>
#include <vector>

namespace art {

struct Place {
    scene::LocationKind kind;
    std::string word;  // "Crypt"
    int number;        // 3: the third crypt; 0 for the one hall
    std::string name;  // "Crypt 3"
};

class MapNames {
public:
    // Throws std::runtime_error if the table does not have the tree shape the names rely on.
    explicit MapNames(const std::vector<scene::HeldFrame>& table);

    const std::string& nameOf(int frame) const;  // throws std::out_of_range for an unnamed frame
    const Place& placeOf(int location) const;    // throws std::out_of_range for a non-location
    // Where the location's way back leads (scene::findWaysBack).
    int wayBackOf(int location) const;
    // "Back to <name>" for the way back, "To <name>" for any other way.
    std::string label(int location, int target) const;

private:
    std::map<int, std::string> names_;
    std::map<int, Place> places_;
    std::map<int, int> waysBack_;
};

}  // namespace art
