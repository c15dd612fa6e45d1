// The exit codes of `escape`, whichever front end runs: the usage text and every front end
// answer with these.
#pragma once

namespace frontends {

// The game or the script ran to its end, or the player chose to leave.
inline constexpr int kExitOk = 0;
// A script's `expect` found the game otherwise.
inline constexpr int kExitExpectFailed = 1;
// Bad options, a bad script line, a bad artwork file, no window, or a fault that ended the run.
inline constexpr int kExitFailed = 2;

}  // namespace frontends
