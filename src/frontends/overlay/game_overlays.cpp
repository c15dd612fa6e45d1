#include "frontends/overlay/game_overlays.h"

#include "frontends/overlay/sound_switch.h"

namespace overlay {

std::vector<Control> gameOverlays(const Actions& actions)
{
    return {
        {kSoundSwitchRect, [soundOn = actions.soundOn] { return soundSwitchItems(soundOn()); }, actions.toggleSound,
         [soundOn = actions.soundOn] { return std::string(soundOn() ? "Turn the sound off" : "Turn the sound on"); }},
    };
}

}  // namespace overlay
