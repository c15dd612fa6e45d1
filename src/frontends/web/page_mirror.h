// The page's mirror of the screen for screen readers (escape_mirror.js). After each turn of the
// game, the screen's description (its ways out already seen marked), whether the main scene holds
// it, what the services component shows, what the controls drawn over the game say and what the
// page that one of them lays over the game shows (the open notebook) are handed to the page as
// one JSON text, whenever it changed; the mirror's buttons come back as taps that name their
// control or choice, which the window's loop takes in their turn, as a key's tap on the control.
#pragma once

#include "engine/display_object.h"
#include "frontends/overlay/overlay_controls.h"
#include "game/play_session.h"
#include "game/screen_description.h"
#include "game/seen_places.h"

#include <memory>
#include <string>
#include <vector>

namespace web {

class PageMirror {
public:
    // The page has one mirror at a time, which its buttons reach.
    PageMirror();
    ~PageMirror();
    PageMirror(const PageMirror&) = delete;
    PageMirror& operator=(const PageMirror&) = delete;

    // Tells the page what the screen is now, if that changed since it last told it:
    //   {"serial": N, "held": true, "modal": false, "screen": {the description as game::toJson},
    //    "services": {"lines": ["..."], "choices": ["..."]}, "overlays": ["Turn the sound off", ...],
    //    "page": ["Notebook", "..."]}
    // with "page" empty while no page lies over the game.
    // N counts the sets of controls told, so that a button names the screen it was made for
    // (a notice that comes and goes, or the field's text, leaves the controls as they were).
    void update(const game::PlaySession& session, const game::SeenPlaces& seen, const overlay::Controls& overlays);

    // The mirror's button for control `index` of the screen told as `serial`: queued as a tap
    // on that control; nothing once the page has been told of a newer screen.
    void tap(long serial, std::size_t index) const;

private:
    // The screen's controls are those told last, the very objects.
    bool sameControls(const game::ScreenDescription& screen) const;

    std::string told_;  // the last JSON told, without its serial
    long serial_ = 0;
    std::vector<std::weak_ptr<engine::DisplayObject>> controls_;
};

}  // namespace web
