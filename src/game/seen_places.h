// Where the player has been in this session: the places (the map's locations and the door)
// that the main scene has entered, and which ways out of a screen lead to one of them, read from
// the screens' held-frame records. Kept in memory for as long as the game runs, and nowhere else.
#pragma once

#include <string_view>
#include <unordered_set>

namespace game {

class SeenPlaces {
public:
    // Told each frame the main scene enters.
    void entered(int frame);
    bool seen(int frame) const { return seen_.contains(frame); }
    // The control of that name is, on the screen of `frame`, a way out to a place already seen.
    bool leadsToSeen(int frame, std::string_view control) const;
    // ... to a place seen, beyond which every place its ways on lead to (and theirs, the ways
    // back left out) was seen too: nothing new lies that way.
    bool leadsToAllSeen(int frame, std::string_view control) const;

private:
    int seenPlaceBehind(int frame, std::string_view control) const;

    std::unordered_set<int> seen_;
};

}  // namespace game
