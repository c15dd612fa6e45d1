// A name in words for every frame that the map's buttons lead to, and each location's parent
// location, both derived from the location table so that a label always says where its button
// really leads.
#pragma once

#include "scene/frame_records.h"

#include <map>
#include <string>
#include <vector>

namespace art {

class MapNames {
public:
    // Throws std::runtime_error if the table does not have the tree shape the names rely on.
    explicit MapNames(const std::vector<scene::HeldFrame>& table);

    const std::string& nameOf(int frame) const;  // throws std::out_of_range for an unnamed frame
    // "Back to <name>" for the way to the location's parent, "To <name>" for any other way.
    std::string label(int location, int target) const;

private:
    std::map<int, std::string> names_;
    std::map<int, int> parents_;
};

}  // namespace art
