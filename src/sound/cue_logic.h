// What the game's events sound like. Fed with what the game does, in order, it answers with what
// the mixer is to do:
// - the start-up frame and the title screen: the storm, its thunder keeping time with the
//   title's lightning (it starts again as the start-up frame is entered from elsewhere);
// - the intro: the storm, a thunderclap with the lightning, the front door slamming, and the rain
//   heard from inside until the map begins;
// - entering a location: a step, and the ambience of the location's kind;
// - the code door coming into view: a creak, and the hum of its room until the encounter;
// - the door's button clicked: a buzz if the door stays shut, a chime if it opens;
// - the encounter: a heartbeat for as long as it lasts, then a sting when caught or a rising tone
//   for the way out; a drone of dread under the encounter, being caught and the retry, and an
//   open air under the way out;
// - the ending: a step with each stroke of the climb, the light, the morning (cut off with the
//   ending, by the Back key), and the bells of "The End", which ring on into the title.
#pragma once

#include "sound/sound_bank.h"

#include <optional>
#include <string_view>
#include <vector>

namespace sound {

struct SoundCommand {
    enum class Action { Play, Stop, Ambience };
    Action action;
    Cue cue = Cue::Step;               // for Play and Stop
    std::optional<Ambience> ambience;  // for Ambience: none
    bool fromStart = false;            // for Ambience: as Mixer::setAmbience

    bool operator==(const SoundCommand&) const = default;
};

class CueLogic {
public:
    std::vector<SoundCommand> frameEntered(int frame);
    // A press or a click on the named control, told once the route has run.
    std::vector<SoundCommand> controlRouted(std::string_view name, bool isClick);

private:
    int frame_ = 0;
    std::optional<Ambience> ambience_;
};

}  // namespace sound
