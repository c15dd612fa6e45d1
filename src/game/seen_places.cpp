#include "game/seen_places.h"

#include "scene/location_table.h"
#include "scene/story_frames.h"
#include "scene/ways_back.h"

#include <algorithm>

namespace game {

namespace {

// A place the player can have seen: a location of the map, or the door.
bool isPlace(int frame) { return scene::findLocation(frame) || frame == scene::kDoorFrame; }

// The held-frame record of the screen on that frame, for its ways out; null for a frame that
// holds no screen.
const scene::HeldFrame* screenRecord(int frame)
{
    if (const scene::HeldFrame* location = scene::findLocation(frame))
        return location;
    const auto& story = scene::storyHeldFrames();
    const auto found = std::find_if(story.begin(), story.end(), [frame](const auto& f) { return f.frame == frame; });
    return found != story.end() ? &*found : nullptr;
}

}  // namespace

void SeenPlaces::entered(int frame)
{
    if (isPlace(frame))
        seen_.insert(frame);
}

int SeenPlaces::seenPlaceBehind(int frame, std::string_view control) const
{
    const scene::HeldFrame* screen = screenRecord(frame);
    if (!screen)
        return 0;
    const auto way = std::find_if(screen->bindings.begin(), screen->bindings.end(),
                                  [control](const scene::Binding& b) { return b.control == control; });
    return way != screen->bindings.end() && isPlace(way->target) && seen(way->target) ? way->target : 0;
}

bool SeenPlaces::leadsToSeen(int frame, std::string_view control) const { return seenPlaceBehind(frame, control) != 0; }

bool SeenPlaces::leadsToAllSeen(int frame, std::string_view control) const
{
    const int place = seenPlaceBehind(frame, control);
    const auto& beyond = scene::placesBeyond(place);
    return place != 0 && std::all_of(beyond.begin(), beyond.end(), [this](int p) { return seen(p); });
}

}  // namespace game
