// The top of every front end. Whatever escapes a front end's run (a fault in the game, or memory
// run out) ends it the way bad input does: what was written so far is flushed, one line
// "escape: ..." goes to standard error, and the exit code is 2. Nothing ends by std::terminate.
#pragma once

#include "common/printable.h"
#include "frontends/exit_codes.h"

#include <exception>
#include <new>
#include <ostream>
#include <string>

namespace frontends {

// Room for a message with the library's reason it quotes, whole (SDL's, say): still one line.
inline constexpr std::size_t kMostMessageCharacters = 1000;

// Runs body (which returns the exit code) and answers its exit code, or kExitFailed when it
// throws. out is flushed before the message so that the two stay in order on a terminal.
template <typename Body>
int runAsFrontEnd(std::ostream& out, std::ostream& err, Body&& body) noexcept
{
    constexpr const char* kUndescribed = "stopped by an error it could not describe";
    const char* fixed = nullptr;  // messages that need no memory, for when there is none
    std::string described;
    try {
        return body();
    } catch (const std::bad_alloc&) {
        fixed = "out of memory";
    } catch (const std::exception& e) {
        try {
            described = common::printable(e.what(), kMostMessageCharacters);
        } catch (...) {
            fixed = kUndescribed;
        }
    } catch (...) {
        fixed = kUndescribed;
    }
    try {
        out.flush();
    } catch (...) {
    }
    try {
        err << "escape: " << (fixed ? fixed : described.c_str()) << '\n';
        err.flush();
    } catch (...) {
    }
    return kExitFailed;
}

}  // namespace frontends
