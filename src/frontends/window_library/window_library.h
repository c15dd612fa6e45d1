// The window front end and the screenshots are the only parts of the game that draw with SDL, and
// SDL, SDL_ttf and the display's libraries that SDL loads take longer to load than the terminal or
// the script driver take to start. So they are built as a shared object of their own,
// escape-window.so, which the binary opens only when it draws (open_window_library.h). Both sides
// are built from the same sources by the same build, so the calls pass the game's own types.
#pragma once

#include "artwork/artwork.h"
#include "components/overlay.h"
#include "engine/display_list.h"
#include "engine/display_object.h"
#include "frontends/window/window_options.h"

#include <optional>
#include <string>
#include <vector>

namespace window_library {

// The one symbol it exports, escape_window_calls (below), by name.
inline constexpr const char* kEntryName = "escape_window_calls";

// What the library does, as the binary calls it. Each may throw what the call behind it throws
// (sdlfront's, render's).
struct Calls {
    // sdlfront::keepComposeTable, sdlfront::loadArtworkAsset, sdlfront::startVideo, sdlfront::runWindow.
    void (*keepComposeTable)(const std::string& appId);
    sdlfront::ArtworkLoading (*loadArtwork)(const std::string& path);
    std::optional<std::string> (*startVideo)();
    int (*runWindow)(const sdlfront::WindowOptions& options);
    // render::Screenshooter's picture of a display list, at the canvas's own size.
    void (*writeScreenshot)(const std::string& pngPath, const std::string& fontPath, const artwork::Artwork& artwork,
                            const engine::DisplayList& shown, const engine::TextField* focused,
                            const std::vector<components::OverlayItem>& overlays);
};

}  // namespace window_library

// The library's entry (window_library_entry.cpp): looked up by name in escape-window.so, or
// called directly where the window is linked into the game itself, as on a phone.
extern "C" const window_library::Calls* escape_window_calls();
