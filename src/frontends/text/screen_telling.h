// What the terminal prints, decided from two snapshots of the game's screen: the one it last
// told the player and the one now. A screen is printed whole (after a blank line) when the
// scene has moved to another screen, or come back to this one at the player's doing, or when a
// dialog over it has gone; otherwise only its lines that were not on it before are printed (a
// countdown, a field's text, a screen that a late timer bounced back to). A line that went is
// not told: the player reads the screen as it stands from the lines printed since it was whole.
// While the scene plays on past the screen it held, "..." is printed once, then each caption
// the animation shows, on a line of its own, once the scene has entered a frame after the one
// it first appeared on; a caption that the screen the animation comes to then shows is left to
// that screen (the start-up frame, which passes on to the title, shows the title's own words,
// and they are not told twice). What the services component
// shows is told below the screen the animation leads to: its lines as they appear, and a dialog
// again below a screen printed whole, since its numbers are the ones that count.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace textfront {

inline constexpr std::string_view kProgress = "...";

struct ScreenSnapshot {
    // The main scene holds a screen. In a snapshot last told: false once "..." was told of the
    // scene playing on past it.
    bool held = false;
    int frame = 0;                    // the main scene's frame
    long entries = -1;                // frames the main scene has entered; -1 in a snapshot: none told yet
    long inputs = 0;                  // taps, keys and typing applied so far
    bool modal = false;               // an advert or dialog of the services component holds every input
    std::vector<std::string> screen;  // the held screen's lines (see screenLines)
    // The texts shown, held or playing (see captionLines). In a snapshot last told while the
    // scene plays: every caption told since it left its screen, and that screen's own.
    std::vector<std::string> captions;
    std::vector<std::string> services;  // what the services component shows, as lines
    // In a snapshot last told while the scene plays: the captions that first appeared on the
    // frame entry `waitingAt`, not told yet.
    std::vector<std::string> waiting;
    long waitingAt = -1;
};

struct Telling {
    std::vector<std::string> lines;  // to print, in order; an empty one is a blank line
    ScreenSnapshot told;             // what the player has been told once they are printed
};

// `told` is what the last Telling said was told (a default ScreenSnapshot at the start).
Telling tell(const ScreenSnapshot& told, const ScreenSnapshot& now);

}  // namespace textfront
