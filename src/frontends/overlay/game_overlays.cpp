/*
 * Builds the sound switch and the notebook as closures over copies of the front end's functions,
 * so each look, label or page reflects the state when it is asked for, and the Actions passed in
 * need not outlive the call.
 */
#include "frontends/overlay/game_overlays.h"

#include "frontends/overlay/notebook_button.h"
#include "frontends/overlay/sound_switch.h"

namespace overlay {

std::vector<Control> gameOverlays(const Actions& actions)
{
    // An unset notebookOpen counts as shut, and the lines are then not asked for.
    const auto notebookOpen = [open = actions.notebookOpen] { return open && open(); };
    // The notebook comes last, so its open page paints over the sound switch.
    return {
        {kSoundSwitchRect, kSoundSwitchSign, [soundOn = actions.soundOn] { return soundSwitchItems(soundOn()); },
         actions.toggleSound,
         [soundOn = actions.soundOn] { return std::string(soundOn() ? "Turn the sound off" : "Turn the sound on"); },
         nullptr},
        {kNotebookRect, kNotebookSign,
         [notebookOpen, lines = actions.notebookLines] {
             const bool isOpen = notebookOpen();
             return notebookItems(isOpen, isOpen ? lines() : std::vector<std::string>{});
         },
         actions.toggleNotebook,
         [notebookOpen] { return std::string(notebookOpen() ? "Close the notebook" : "Open the notebook"); },
         [notebookOpen, lines = actions.notebookLines] {
             return notebookOpen() ? notebookPage(lines()) : std::vector<std::string>{};
         }},
    };
}

}  // namespace overlay
