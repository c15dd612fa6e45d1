// What ends the window from outside the game, caught so that it ends as the game's own endings
// do. Xlib ends the program itself when the connection to the X server is lost, or when a request
// fails (the window destroyed by another program): a report of several lines and exit code 1,
// with the session's record left without its closing `wait`. Once handled, such an end runs
// `lastWords` (which closes the record), says one line on standard error and exits with code 2.
#pragma once

#include <functional>

namespace sdlfront {

// Call before SDL's video starts (sdl_video.h). SDL's X11 driver keeps the error handler it
// finds and puts it back just before it closes its connections to the server; found Xlib's own,
// whose report of a failed request ends the program with exit code 1, a failure read only at the
// close escapes the handlers below. SDL sends the wake-up of a loop that waits on a second
// connection, whose failures are read only then: one in flight as the game destroys its window
// is refused (BadWindow on X_SendEvent). With these handlers set first, they are what SDL keeps
// and puts back, and they hear every failure until the last connection is closed.
void handleDisplayFaultsPastSdl();

// Call once the window is made; does nothing unless SDL draws through X11. `lastWords` must stay
// callable until windowEnding() (or handleDisplayFaults again, with an empty function).
void handleDisplayFaults(std::function<void()> lastWords);

// Once the session has ended by itself, before the window is destroyed. The handlers stay in
// place, but the last words are done with: a request about a window that fails from now on is
// the window's own ending catching up (a request in flight when it was destroyed) and is passed
// over; a connection lost now ends the program as it was ending anyway, with exit code 0.
void windowEnding();

}  // namespace sdlfront
