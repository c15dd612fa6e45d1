#include "location_art.h"

#include "colour.h"
#include "scene/location_table.h"

#include <algorithm>

namespace art {

using artwork::Placement;
using artwork::Rect;

namespace {

// What the way to a place looks like, by what the place is.
Way wayTo(const std::string& word)
{
    if (word == "Stairs" || word == "Landing")
        return Way::StairsUp;
    if (word == "Tower")
        return Way::Ladder;
    if (word == "Cellar" || word == "Crypt")
        return Way::StairsDown;
    if (word == "Gallery" || word == "Archway" || word == "Alcove" || word == "Niche")
        return Way::Arch;
    return Way::Door;
}

constexpr double kClueHeight = 110;
constexpr double kTallyHeight = 70;  // the marks scratched below the code

// The code scratched into the far wall as the door takes it (the six digits, nothing between
// them), in a patch where the plaster is scraped off, and a tally of days beside it.
void drawClue(std::vector<Placement>& out, Span span, const Rect& place, const Palette& p, std::string_view doorCode)
{
    const Rect patch{place.x, place.y, place.w, kClueHeight};
    for (int mark = 0; mark < 5; ++mark) {
        const double x = patch.x + 24 + mark * 14;
        out.push_back(
            line(span, {x, patch.y + patch.h + 14}, {x + 4, patch.y + patch.h + kTallyHeight - 6}, 3, 0xd8d0c0));
    }
    out.push_back(
        line(span, {patch.x + 18, patch.y + patch.h + 50}, {patch.x + 96, patch.y + patch.h + 24}, 3, 0xd8d0c0));
    artwork::Look scraped = labelled(std::string(doorCode), darker(p.farWall, 0.62), 60, artwork::Shape::Polygon);
    scraped.points = {{0.02, 0.2}, {0.3, 0.02}, {0.7, 0.08},  {0.98, 0.0}, {0.95, 0.7},
                      {1.0, 0.95}, {0.6, 1.0},  {0.25, 0.92}, {0.0, 0.98}, {0.05, 0.6}};
    scraped.ink = 0xf0e8d8;
    out.push_back(picture(span, patch, std::move(scraped)));
}

}  // namespace

double depthOf(scene::LocationKind kind, std::size_t exits)
{
    if (kind == scene::LocationKind::SideView && exits == 0)
        return 0.5;
    if (exits <= 1)
        return 0.22;
    return exits <= 4 ? 0.3 : 0.26;
}

void addLocations(std::vector<Placement>& scene, const std::vector<scene::HeldFrame>& table, const MapNames& names,
                  const PropPlan& plan, std::string_view doorCode)
{
    std::vector<Placement> onTop;
    const std::map<int, std::size_t> tones = locationTones(table, names);
    for (const scene::HeldFrame& location : table) {
        ViewLayout layout;
        layout.span = onFrame(location.frame);
        layout.place = names.placeOf(location.frame);
        layout.look = lookOf(layout.place, tones.at(location.frame));

        // The way back goes on the mat (the first button that leads there, as the names know
        // there is one); every other way gets a slot of the room.
        const int wayBack = names.wayBackOf(location.frame);
        for (const scene::Binding& binding : location.bindings) {
            ViewExit exit{std::string(binding.control), names.label(location.frame, binding.target)};
            if (binding.target == wayBack && !layout.back) {
                layout.back = exit;
                continue;
            }
            const bool onMap = binding.target >= scene::kFirstLocation && binding.target <= scene::kLastLocation;
            exit.way = onMap ? wayTo(names.placeOf(binding.target).word) : Way::Door;
            layout.exits.push_back(std::move(exit));
        }
        layout.depth = depthOf(layout.place.kind, layout.exits.size());

        layout.cabinet = location.frame == kCabinetLocation;
        if (const auto prop = plan.onLocation.find(location.frame); prop != plan.onLocation.end())
            layout.prop = prop->second;

        if (location.frame == kClueLocation) {
            const RoomView room(layout.depth);
            const Rect& far = room.farWall();
            layout.extraPlace = Rect{far.x + 24, far.y + far.h * 0.2, far.w - 48, kClueHeight + kTallyHeight};
            const Palette palette = layout.look.palette;
            layout.drawExtra = [palette, doorCode, span = layout.span](std::vector<Placement>& out, const Rect& place) {
                drawClue(out, span, place, palette, doorCode);
            };
        }
        addView(scene, layout, &onTop);
    }
    // Every location has its way back and its title in the same places, in frames they share.
    const Span all{table.front().frame, table.back().frame};
    scene.push_back(matFrame(all));
    scene.push_back(titleFrame(all));
    scene.insert(scene.end(), onTop.begin(), onTop.end());
}

}  // namespace art
