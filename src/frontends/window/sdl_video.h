// SDL's video, started once by the window front end, with the hints a phone needs.
#pragma once

#include <optional>
#include <string>

namespace sdlfront {

// Starts SDL's video (and its events). Gives SDL's reason when there is no display to open a
// window on; then nothing is started.
std::optional<std::string> startVideo();

// Game controllers, which play the game too: those already plugged in come as SDL's device-added
// events. Their subsystem (a database of mappings, a scan of the devices) takes a millisecond or
// two, so the window starts it once its first frame is out.
void startGameControllers();

}  // namespace sdlfront
