// SDL's video, started once by the window front end, with the hints a phone needs.
#pragma once

#include <optional>
#include <string>

namespace sdlfront {

// Starts SDL's video (and its events). Gives SDL's reason when there is no display to open a
// window on; then nothing is started.
std::optional<std::string> startVideo();

}  // namespace sdlfront
