// The headless script driver: runs the game with no window on a virtual clock, one command a
// line, and writes a trace of what the game does.
//
// Exit codes (frontends/exit_codes.h): kExitOk when the script ran to its end, kExitExpectFailed
// when an `expect` failed, kExitFailed for a bad script line or a bad artwork file.
#pragma once

#include "artwork/artwork.h"
#include "sound/soundtrack.h"

#include <chrono>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

namespace engine {
class Stage;
}
namespace game {
class ScreenFeedback;
}

namespace script {

struct DriverOptions {
    std::string artworkPath;
    // Loaded and checked beforehand (game::loadGameArtwork); when set, artworkPath is not read.
    std::shared_ptr<const artwork::Artwork> artwork;
    bool hidden = false;   // the main scene starts detached from the display
    bool services = true;  // false: no native services component, every context creation fails
    // For a person typing at the terminal: a bad line or a failed expect is reported and the
    // session goes on; the exit code still tells the first failure.
    bool keepGoing = false;
    // When above 0, the most game time that the whole script may let pass; a `tick` or `wait`
    // that would go beyond it is a bad line. For runs that must end quickly whatever the script
    // says, such as fuzzing.
    std::chrono::milliseconds gameTimeLimit{0};
    // Where to write the sound of the run, a WAV file on the virtual clock; empty: nowhere.
    std::string audioPath;
    sound::SoundOptions sound;
    // When set, told what the game does (frames entered, presses and clicks) so that a picture
    // drawn at the end shows the feedback a player would see then; the trace is the same.
    game::ScreenFeedback* feedback = nullptr;
    // Run once the script has stopped, when it ran to its end or an expect failed (not after a
    // bad line), with the stage as the script left it (a screenshot, say). What it throws ends
    // the run in one line with kExitFailed.
    std::function<void(const engine::Stage&)> atEnd;
};

int runScript(std::istream& in, std::ostream& out, std::ostream& err, const DriverOptions& options);

}  // namespace script
