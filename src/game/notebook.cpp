/*
 * Works out from the location table, the seen places and the artwork what is left to explore, and
 * puts it in words. notebookOf first searches breadth first from the player's position, passing
 * only through seen places, then lists the seen places with untaken ways and sorts them by that
 * distance. notebookLines needs only the finished Notebook, so the wording can change without
 * touching the search.
 */
#include "game/notebook.h"

#include "scene/location_table.h"
#include "scene/main_scene.h"
#include "scene/story_frames.h"

#include <algorithm>
#include <deque>
#include <map>

namespace game {

namespace {

using artwork::Placement;

// Labels drawn in the scene are Picture placements with text; a text field is a kind of its own
// and does not count.
bool isText(const Placement& p) { return p.kind == artwork::PlacementKind::Picture && !p.look.label.empty(); }

// A frame's heading: its topmost text, the larger of two at one height.
std::string headingOf(const artwork::Symbol& scene, int frame)
{
    const Placement* heading = nullptr;
    for (const std::size_t i : scene.onFrame(frame)) {
        const Placement& p = scene.placements[i];
        if (!isText(p))
            continue;
        // Smaller y is higher up. Of texts at y 40 size 20, y 40 size 32 and y 90 size 50, the
        // second wins; on a full tie the earlier one stays.
        if (!heading || p.rect.y < heading->rect.y ||
            (p.rect.y == heading->rect.y && p.look.fontSize > heading->look.fontSize))
            heading = &p;
    }
    // A frame without text still gets a name: frame 12 becomes "place 12".
    return heading ? heading->look.label : "place " + std::to_string(frame);
}

// The place of the map whose picture shows the door's code, if one does.
std::optional<int> codePlaceOf(const artwork::Symbol& scene)
{
    for (const Placement& p : scene.placements) {
        // The code may be part of a longer label. Only the placement's first frame is looked up on
        // the map, and that frame is the answer.
        if (isText(p) && p.look.label.find(scene::kDoorCode) != std::string::npos && scene::findLocation(p.firstFrame))
            return p.firstFrame;
    }
    return std::nullopt;
}

bool isPlace(int frame) { return scene::findLocation(frame) != nullptr; }

// The moves from `from` to each place seen, over ways between places seen.
std::map<int, int> movesFrom(int from, const SeenPlaces& seen)
{
    // This map is also the set of places visited: each enters once, and since the queue gives out
    // nearer places first, its first count is its shortest. Ways that lead in a circle therefore
    // do not keep the search going.
    std::map<int, int> moves{{from, 0}};
    std::deque<int> next{from};
    while (!next.empty()) {
        const int at = next.front();
        next.pop_front();
        // findLocation cannot give null here as long as `from` is a place of the table; later
        // entries passed isPlace before they were queued.
        for (const scene::Binding& way : scene::findLocation(at)->bindings) {
            if (isPlace(way.target) && seen.seen(way.target) && !moves.contains(way.target)) {
                moves[way.target] = moves[at] + 1;
                next.push_back(way.target);
            }
        }
    }
    return moves;
}

}  // namespace

Notebook notebookOf(const artwork::Artwork& artwork, const SeenPlaces& seen, int standing)
{
    // Used without a null test, so the artwork must hold the main symbol, as checkArtworkFitsGame
    // demands.
    const artwork::Symbol& scene = *artwork.find(scene::MainScene::kClassName);
    Notebook book;
    book.places = scene::locationTable().size();
    // From the door, the place its way back leads to is one move away.
    const bool atDoor = standing == scene::kDoorFrame;
    const int from = isPlace(standing) ? standing : atDoor ? scene::kLastLocation : scene::kFirstLocation;
    const std::map<int, int> moves = movesFrom(from, seen);
    for (const scene::HeldFrame& place : scene::locationTable()) {
        if (!seen.seen(place.frame))
            continue;
        ++book.placesSeen;
        const std::size_t unseen =
            std::count_if(place.bindings.begin(), place.bindings.end(), [&](const scene::Binding& way) {
                // The door counts as a way out though it is no place of the map; other targets off
                // the map do not. Two ways to the same unseen place count as two.
                return (isPlace(way.target) || way.target == scene::kDoorFrame) && !seen.seen(way.target);
            });
        if (unseen == 0)
            continue;
        const auto found = moves.find(place.frame);
        // -1 marks a place the search did not reach. From the door the step back onto the map is
        // added: a place 2 moves from the last location is 3 away.
        const int away = found != moves.end() ? found->second + (atDoor ? 1 : 0) : -1;
        book.open.push_back({headingOf(scene, place.frame), place.frame, away, unseen});
    }
    // Nearest first; one that cannot be reached over places seen (none today) last.
    std::stable_sort(book.open.begin(), book.open.end(), [](const auto& a, const auto& b) {
        // Without the swap to INT32_MAX, -1 would sort ahead of 0. The stable sort keeps places at
        // equal distance in table order.
        return (a.moves < 0 ? INT32_MAX : a.moves) < (b.moves < 0 ? INT32_MAX : b.moves);
    });
    if (const auto codePlace = codePlaceOf(scene); codePlace && seen.seen(*codePlace)) {
        book.code = std::string(scene::kDoorCode);
        book.codePlace = headingOf(scene, *codePlace);
    }
    return book;
}

std::vector<std::string> notebookLines(const Notebook& notebook, std::size_t mostPlaces)
{
    std::vector<std::string> lines;
    lines.push_back("Places seen: " + std::to_string(notebook.placesSeen) + " of " + std::to_string(notebook.places) +
                    ".");
    if (notebook.code)
        lines.push_back("The code: " + *notebook.code + ", written in " + notebook.codePlace + ".");
    if (notebook.open.empty()) {
        // The list is empty both before any place was seen and after every way was taken;
        // placesSeen tells the two apart.
        lines.push_back(notebook.placesSeen ? "Every way from the places seen was taken." : "No place seen yet.");
        return lines;
    }
    lines.push_back("Ways not yet taken, nearest first:");
    // With 5 open places and mostPlaces 3, three are named and the last line reads "And 2 places
    // more."
    const std::size_t named = std::min(mostPlaces, notebook.open.size());
    for (std::size_t i = 0; i < named; ++i) {
        const Notebook::OpenPlace& place = notebook.open[i];
        const std::string ways = std::to_string(place.unseen) + (place.unseen == 1 ? " way" : " ways");
        const std::string away = place.moves == 0   ? "here"
                                 : place.moves == 1 ? "1 move away"
                                                    : std::to_string(place.moves) + " moves away";
        lines.push_back(place.name + ": " + ways + ", " + away + ".");
    }
    if (named < notebook.open.size()) {
        const std::size_t more = notebook.open.size() - named;
        lines.push_back("And " + std::to_string(more) + (more == 1 ? " place" : " places") + " more.");
    }
    return lines;
}

}  // namespace game
