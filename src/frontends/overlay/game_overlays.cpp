#include "frontends/overlay/game_overlays.h"

#include "frontends/overlay/notebook_button.h"
#include "frontends/overlay/sound_switch.h"

namespace overlay {

std::vector<Control> gameOverlays(const Actions& actions)
{
    return {
        {kSoundSwitchRect, [soundOn = actions.soundOn] { return soundSwitchItems(soundOn()); }, actions.toggleSound,
         [soundOn = actions.soundOn] { return std::string(soundOn() ? "Turn the sound off" : "Turn the sound on"); }},
        {kNotebookRect,
         [open = actions.notebookOpen, lines = actions.notebookLines] {
             const bool isOpen = open && open();
             return notebookItems(isOpen, isOpen ? lines() : std::vector<std::string>{});
         },
         actions.toggleNotebook,
         [open = actions.notebookOpen] {
             return std::string(open && open() ? "Close the notebook" : "Open the notebook");
         }},
    };
}

}  // namespace overlay
