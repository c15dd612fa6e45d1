// Script fragments that bring the game to a given screen the way a player would.
#pragma once

#include "scene/location_table.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace script_test {

// From start-up through the title screen and the intro to the first location, frame 98.
inline const std::string kToFirstLocation = "tick\nclick q_btn\ntick 53\nclick q1_btn\n";

// The shortest way from 98 to the map's last location, 348.
inline const std::string kFirstLocationToLast =
    "click q7_btn\nclick q332_btn\nclick q338_btn\nclick q349_btn\nclick q359_btn\nclick q361_btn\n"
    "click q369_btn\nclick q397_btn\nclick q403_btn\nclick q406_btn\nclick q415_btn\nclick q418_btn\n"
    "click q429_btn\nclick q438_btn\nclick q444_btn\nclick q453_btn\nclick q457_btn\nclick q460_btn\n"
    "click q469_btn\nclick q600_btn\nclick q476_btn\nclick q485_btn\nclick q499_btn\n";

inline const std::string kToDoor = kToFirstLocation + kFirstLocationToLast + "click q650_btn\n";

inline const std::string kThroughDoor = kToDoor + "type txtPas10 \"316907\"\nclick playBut10\n";

// Enters the encounter, frame 351, and arms its timer.
inline const std::string kToEncounter = kThroughDoor + "click q661_btn\n";

// The clicks that lead from one location to another by the shortest way.
inline std::string wayBetween(int from, int to)
{
    std::map<int, std::pair<int, std::string>> cameFrom;  // location -> (previous, control)
    std::deque<int> queue{from};
    cameFrom[from] = {0, ""};
    while (!queue.empty() && !cameFrom.count(to)) {
        const int at = queue.front();
        queue.pop_front();
        for (const auto& b : scene::locationTable()[static_cast<std::size_t>(at - scene::kFirstLocation)].bindings) {
            if (b.target >= scene::kFirstLocation && b.target <= scene::kLastLocation && !cameFrom.count(b.target)) {
                cameFrom[b.target] = {at, std::string(b.control)};
                queue.push_back(b.target);
            }
        }
    }
    std::string steps;
    for (int at = to; at != from; at = cameFrom.at(at).first)
        steps.insert(0, "click " + cameFrom.at(at).second + "\n");
    return steps;
}

}  // namespace script_test
