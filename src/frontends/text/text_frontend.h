// Playing in a terminal: each held screen printed as plain lines (its title, what it shows, its
// controls numbered with their labels, a field's text), and the player types a number to tap
// it, `back`, `menu`, `search`, or `type TEXT`. The game runs in real time: an animation prints
// one line when it starts and the next screen when it ends. The services component's banner,
// adverts, notices and dialogs are printed as lines too, a dialog with its numbered choices.
// Nothing but whole lines is written, so that a screen reader can follow.
//
// A tap or typed text waits for the screen it is meant for: while the main scene plays, it is
// kept until the scene holds, so that piped input meets the screens in turn (what the services
// component shows meanwhile is told below that screen). A key typed at a terminal is applied at
// once, so that Back stops the intro or the ending; from a pipe or a file it waits like the rest. The end of the input ends the game, once what was typed is done.
#pragma once

#include <iosfwd>
#include <string>

namespace textfront {

struct TextOptions {
    std::string artworkPath;
    // When set, the session is written there as a script that `escape --script` replays.
    std::ostream* record = nullptr;
    bool adverts = false;  // full-screen adverts as placeholders to close, as on a phone
};

// Reads lines from the file descriptor `input`; the game's lines go to `out`, errors to `err`. Exit codes (frontends/exit_codes.h): kExitOk when the input ended, the player chose
// to leave or Ctrl-C (or SIGTERM) stopped the session, kExitFailed for a bad artwork file.
int runText(int input, std::ostream& out, std::ostream& err, const TextOptions& options);

}  // namespace textfront
