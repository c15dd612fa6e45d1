// What the player has learnt in this session, as a notebook shows it: how many of the map's
// places were seen, the places seen that still have ways out to places not seen (the nearest
// first, by the ways through places seen, from where the player stands), and, once the place
// where the code is written was seen, the code and that place. Read from the seen places, the
// location table and the artwork (each place's name is its heading, the code's place the one
// whose picture shows the code); it changes nothing and keeps nothing.
#pragma once

#include "artwork/artwork.h"
#include "game/seen_places.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct Notebook {
    struct OpenPlace {
        std::string name;
        int frame = 0;
        int moves = 0;           // from where the player stands
        std::size_t unseen = 0;  // its ways out to places not seen
    };
    std::size_t placesSeen = 0;
    std::size_t places = 0;  // of the map
    std::vector<OpenPlace> open;
    std::optional<std::string> code;  // once its place was seen
    std::string codePlace;
};

// `standing` is the frame the main scene is on: from a place of the map, or the door, the moves
// are counted from there; from anywhere else, from the first place of the map.
Notebook notebookOf(const artwork::Artwork& artwork, const SeenPlaces& seen, int standing);

// The notebook in words, one line each, as the terminal tells it and the window draws it; at
// most `mostPlaces` open places are named, the rest counted.
std::vector<std::string> notebookLines(const Notebook& notebook, std::size_t mostPlaces);

}  // namespace game
