// What the window is asked for: its size, the files it plays from, and how it plays.
#pragma once

#include "frontends/window/asset_file.h"
#include "sound/soundtrack.h"

#include <optional>
#include <ostream>
#include <string>

namespace sdlfront {

struct WindowSize {
    int width, height;
};

struct WindowOptions {
    std::string artworkPath;
    ArtworkLoading artwork;  // from artworkPath, begun early (asset_file.h); none: loaded by the game
    std::string fontPath;
    std::optional<WindowSize> size;  // none: a portrait window that fits the screen
    bool fullscreen = false;
    bool trace = false;              // the script driver's trace lines on standard output
    std::ostream* record = nullptr;  // where to write the session as a script
    bool exitAfterFirstFrame = false;
    bool reducedMotion = false;  // the scenery drawn still (game::holdSceneryStill)
    bool sceneBars = false;      // the bars around the game in the scene's colours (a page), not black
    bool adverts = false;        // full-screen adverts as placeholders that cover the game, as on a phone
    sound::SoundOptions sound;   // muted: starts muted (M switches)
};

}  // namespace sdlfront
