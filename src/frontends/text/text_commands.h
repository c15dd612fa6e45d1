// The lines a player types at the terminal, as commands: a number taps that control (or picks
// that choice of a dialog), back, menu and search are the phone's keys, `type TEXT` puts TEXT
// into the screen's text field, look tells the screen again, notes tells what the player has
// learnt (the notebook), help tells how to play. And when
// each may be applied: a tap or typed text waits for the screen it is meant for.
#pragma once

#include "engine/keys.h"

#include <string>

namespace textfront {

struct Command {
    enum class Kind { Nothing, Tap, Key, Type, Look, Notes, Help, Unknown } kind = Kind::Nothing;
    engine::Key key = engine::Key::Other;
    std::string text;  // the number to tap, the text to type, or the line not understood

    // It goes to the game (and counts as an input of the player).
    bool isInput() const { return kind == Kind::Tap || kind == Kind::Key || kind == Kind::Type; }
};

Command parse(const std::string& line);

// Whether the command can be applied now, with the main scene held or playing: a tap or typed
// text waits until it holds; a person at a terminal (`interactive`) may stop the intro or the
// ending with a key, or ask to look while it plays, while prepared input meets the screens in
// turn, keys included.
bool canApply(const Command& command, bool interactive, bool held);
// A tap or typing that a person sends while the scene plays is meant for the screen they see,
// which is gone: it is dropped rather than kept for a later one.
bool dropsWhilePlaying(const Command& command, bool interactive, bool held);

}  // namespace textfront
