// Every control drawn over the game, in paint order, as the window and the page show them: one
// entry each, with what it acts on given by the front end.
#pragma once

#include "frontends/overlay/overlay_controls.h"

#include <functional>
#include <string>
#include <vector>

namespace overlay {

// What the controls act on and show.
struct Actions {
    std::function<bool()> soundOn;
    std::function<void()> toggleSound;
    std::function<bool()> notebookOpen;
    std::function<void()> toggleNotebook;
    std::function<std::vector<std::string>()> notebookLines;  // read while it is open
};

std::vector<Control> gameOverlays(const Actions& actions);

}  // namespace overlay
