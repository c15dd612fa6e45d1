/*
 * Picks wall tones so that connected places look different, and builds a place's palette from its
 * tone and its kind. locationTones goes through the table once, in order, and gives a location the
 * tone that stands out most from the places around it that already have one, judged by the walls
 * lookOf would give them. A change to lookOf, its constants or the place names can therefore shift
 * tones across the map. Nothing is kept between calls; places of one kind vary through a seed
 * taken from their names.
 */
#include "location_palette.h"

#include "colour.h"
#include "dice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace art {

namespace {

// Matched to a place by its word. The patterns go into the look unchanged, while the palette is a
// base that lookOf recolours in part.
struct WordLook {
    std::string_view word;
    Palette palette;
    WallPattern walls;
    FloorPattern floor;
};

// wall, far wall, floor, ceiling, wood, accent, light
constexpr WordLook kWordLooks[] = {
    {"Hall",
     {0x6a2a26, 0x7a3430, 0x4a3020, 0x2a1c18, 0x6b4424, 0xc8a040, 0xffd890},
     WallPattern::Panels,
     FloorPattern::Boards},
    {"Hallway",
     {0x7a6430, 0x86703a, 0x3d2a1c, 0x2c2418, 0x5a3a1e, 0x8a2a2a, 0xffe0a0},
     WallPattern::Stripes,
     FloorPattern::Boards},
    {"Gallery",
     {0x5c1f2e, 0x6a2838, 0x5a3e26, 0x2a1418, 0x8a6a2a, 0xd0b060, 0xfff0c0},
     WallPattern::Panels,
     FloorPattern::Tiles},
    {"Cellar",
     {0x6a3a28, 0x74412e, 0x3a3632, 0x201a16, 0x4a3420, 0x6a6a5a, 0xffb060},
     WallPattern::Bricks,
     FloorPattern::Flagstones},
    {"Library",
     {0x1f4a34, 0x25543c, 0x4a3220, 0x1a2018, 0x5a3a20, 0xa08040, 0xffd080},
     WallPattern::Panels,
     FloorPattern::Boards},
    {"Crypt",
     {0x3a4652, 0x44505e, 0x2a3038, 0x181c22, 0x4a4a48, 0x8a9aa8, 0x9ad0ff},
     WallPattern::Stones,
     FloorPattern::Flagstones},
    {"Tower",
     {0x5a5e66, 0x646a72, 0x3a3a3c, 0x1e2024, 0x4a3a2a, 0x3a5a8a, 0xb8d0ff},
     WallPattern::Stones,
     FloorPattern::Flagstones},
    {"Stairs",
     {0x5a3a26, 0x64422c, 0x5a3a22, 0x24180f, 0x7a4e2a, 0x7a2020, 0xffc870},
     WallPattern::Panels,
     FloorPattern::Boards},
    {"Passage",
     {0x2f5050, 0x375a5a, 0x33302a, 0x1a2222, 0x4a3624, 0x9a8a6a, 0xffe6b0},
     WallPattern::Plain,
     FloorPattern::Flagstones},
    {"Landing",
     {0x4e2f56, 0x583862, 0x3f2c20, 0x22182a, 0x5a3a22, 0xc0a060, 0xffd8a8},
     WallPattern::Stripes,
     FloorPattern::Boards},
    {"Archway",
     {0x7a6a50, 0x86765a, 0x4a4236, 0x2e2820, 0x5a4a34, 0x3a6a3a, 0xfff0d0},
     WallPattern::Stones,
     FloorPattern::Tiles},
    {"Alcove",
     {0x6e3a48, 0x7a4452, 0x3a2a22, 0x2a1a1e, 0x5a3a28, 0xd0a070, 0xffd0b0},
     WallPattern::Stripes,
     FloorPattern::Boards},
    {"Closet",
     {0x52321e, 0x5c3a24, 0x32241a, 0x1e140e, 0x6a4226, 0x5a6a7a, 0xe8d8b0},
     WallPattern::Panels,
     FloorPattern::Boards},
    {"Pantry",
     {0x5e5e3a, 0x686842, 0x3a3a30, 0x22221a, 0x5a4228, 0xb04030, 0xfff0c0},
     WallPattern::Plain,
     FloorPattern::Tiles},
    {"Niche",
     {0x34425e, 0x3c4a68, 0x2a2a34, 0x181a22, 0x4a4040, 0xc0b090, 0xd0e0ff},
     WallPattern::Stones,
     FloorPattern::Flagstones},
};

// The index is the tone, so the order here settles ties in locationTones. If kToneCount grew
// without a new entry, the added tone would be 0, black, and still compile.
constexpr std::array<std::uint32_t, kToneCount> kTones = {0x8e2e26, 0x9c8632, 0x2e7438, 0x2e4a92,
                                                          0x682e84, 0x226e70, 0xb4a68a, 0x6e7a8a};
constexpr double kWordShare = 0.2;      // how much of the walls' colour the kind of place gives
// The distance measured below is at most about 765, between black and white, or about 1224 once
// weighted, so any real neighbour brings the score down from this start.
constexpr double kFarApart = 1e6;       // farther than any two colours look
// A larger score matters less: a place two steps away at distance 50 counts as 80, so a direct
// neighbour at 70 decides.
constexpr double kTwoAwayWeight = 1.6;  // a place two steps away counts as this much farther

std::uint32_t shaded(std::uint32_t colour, double brightness)
{
    return brightness >= 1 ? lighter(colour, brightness - 1) : darker(colour, 1 - brightness);
}

}  // namespace

PlaceLook lookOf(const Place& place, std::size_t tone)
{
    const auto* found = std::find_if(std::begin(kWordLooks), std::end(kWordLooks),
                                     [&](const WordLook& row) { return row.word == place.word; });
    // A word without a row gets the first row, the Hall's, instead of failing.
    const WordLook& base = found != std::end(kWordLooks) ? *found : kWordLooks[0];
    // The seed comes from the full name, number included, so Crypt 1 and Crypt 2 can differ while
    // a place keeps its seed from call to call. locationTones counts on that when it compares
    // walls.
    Dice dice(seedOf(place.name));
    const double brightness = dice.between(0.9, 1.12);
    Palette p = base.palette;
    // The tone gives four fifths of the wall colour. Ceiling and floor below are pulled toward a
    // darker version of the same walls, so the room holds together; wood, accent and light stay as
    // the row has them.
    const std::uint32_t walls = mix(kTones[tone % kToneCount], base.palette.wall, kWordShare);
    p.wall = shaded(walls, brightness);
    p.farWall = shaded(lighter(walls, 0.12), brightness);
    p.ceiling = shaded(mix(base.palette.ceiling, darker(walls, 0.35), 0.8), brightness);
    p.floor = shaded(mix(base.palette.floor, darker(walls, 0.3), 0.55), brightness);
    return {p, base.walls, base.floor};
}

std::map<int, std::size_t> locationTones(const std::vector<scene::HeldFrame>& table, const MapNames& names)
{
    // Links are entered at both ends, so a one-way button counts for both places. Frames that are
    // not locations get in as well, and two locations leading to the same one count as two steps
    // apart.
    std::map<int, std::vector<int>> neighbours;
    for (const scene::HeldFrame& location : table) {
        for (const scene::Binding& binding : location.bindings) {
            neighbours[location.frame].push_back(binding.target);
            neighbours[binding.target].push_back(location.frame);
        }
    }
    std::map<int, std::size_t> tones;
    const auto wallOf = [&](int frame, std::size_t tone) { return lookOf(names.placeOf(frame), tone).palette.wall; };
    // How far apart two colours look: the distance between them, with green weighing most and
    // red and blue as the eye weighs them at each end of the reds.
    const auto apart = [](std::uint32_t a, std::uint32_t b) {
        const auto channel = [](std::uint32_t c, int shift) { return static_cast<double>((c >> shift) & 0xff); };
        const double meanRed = (channel(a, 16) + channel(b, 16)) / 2;
        const double dr = channel(a, 16) - channel(b, 16), dg = channel(a, 8) - channel(b, 8),
                     db = channel(a, 0) - channel(b, 0);
        // Red weighs 2 when the mean red is 0 and nearly 3 at 255, blue the other way round, and
        // green 4. Against black, pure green comes to 510 and pure red to about 403.
        return std::sqrt((2 + meanRed / 256) * dr * dr + 4 * dg * dg + (2 + (255 - meanRed) / 256) * db * db);
    };
    for (const scene::HeldFrame& location : table) {
        std::vector<int> near, twoAway;
        for (const int frame : neighbours[location.frame]) {
            // Places without a tone yet are left for their own turn, when they will be compared
            // with this one. The check also keeps frames that are not locations away from placeOf,
            // which would throw.
            if (tones.contains(frame))
                near.push_back(frame);
            for (const int further : neighbours[frame]) {
                if (further != location.frame && tones.contains(further))
                    twoAway.push_back(further);
            }
        }
        // The tone that looks farthest from its neighbours' walls, and, a little less, from
        // those two steps away.
        std::size_t chosen = 0;
        double best = -1;
        for (std::size_t t = 0; t < kToneCount; ++t) {
            const std::uint32_t wall = wallOf(location.frame, t);
            // The closest rival sets the score: distances of 40 and 300 give 40, so a tone with 90
            // and 90 beats it.
            double score = kFarApart;
            for (const int frame : near)
                score = std::min(score, apart(wall, wallOf(frame, tones.at(frame))));
            for (const int frame : twoAway)
                score = std::min(score, kTwoAwayWeight * apart(wall, wallOf(frame, tones.at(frame))));
            // On a tie the lower tone stays. The first location has nothing to compare with,
            // scores kFarApart for every tone and so takes tone 0.
            if (score > best) {
                best = score;
                chosen = t;
            }
        }
        tones[location.frame] = chosen;
    }
    return tones;
}

}  // namespace art
