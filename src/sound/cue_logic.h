// What the game's events sound like. Fed with what the game does, in order, it answers with what
// the mixer is to do:
// - entering a location: a step, and the ambience of the location's kind (none off the map);
// - the code door coming into view: a creak;
// - the door's button clicked: a buzz if the door stays shut, a chime if it opens;
// - the encounter: a heartbeat for as long as it lasts, then a sting when caught or a rising tone
//   for the way out.
#pragma once

#include "scene/location_table.h"
#include "sound/sound_bank.h"

#include <optional>
#include <string_view>
#include <vector>

namespace sound {

struct SoundCommand {
    enum class Action { Play, Stop, Ambience };
    Action action;
    Cue cue = Cue::Step;                          // for Play and Stop
    std::optional<scene::LocationKind> ambience;  // for Ambience: none off the map

    bool operator==(const SoundCommand&) const = default;
};

class CueLogic {
public:
    std::vector<SoundCommand> frameEntered(int frame);
    // A press or a click on the named control, told once the route has run.
    std::vector<SoundCommand> controlRouted(std::string_view name, bool isClick);

private:
    int frame_ = 0;
    std::optional<scene::LocationKind> ambience_;
};

}  // namespace sound
