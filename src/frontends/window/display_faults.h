// What ends the window from outside the game, caught so that it ends as the game's own endings
// do. Xlib ends the program itself when the connection to the X server is lost, or when a request
// fails (the window destroyed by another program): a report of several lines and exit code 1,
// with the session's record left without its closing `wait`. Once handled, such an end runs
// `lastWords` (which closes the record), says one line on standard error and exits with code 2.
#pragma once

#include <functional>

namespace sdlfront {

// Call once the window is made; does nothing unless SDL draws through X11. `lastWords` must stay
// callable until handleDisplayFaults is called again (with an empty function, at the end).
void handleDisplayFaults(std::function<void()> lastWords);

}  // namespace sdlfront
