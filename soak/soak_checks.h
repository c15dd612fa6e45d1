// What must hold after every event of the soak, and a watch on the heap across the run.
#pragma once

#include "game/game.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace soak {

// The first rule the game breaks, or nothing: every timeline's frame (the main scene's first)
// within its frame count; no control, shown or not, holding two handlers of one name; pending
// timers equal to those armed less those fired and those cancelled.
std::optional<std::string> brokenRule(game::Game& game);

// The heap in use must stay flat once the run has warmed up, apart from what the game holds by
// design in amounts that vary: the texts of its text fields and its pending timers.
class HeapWatch {
public:
    HeapWatch(std::uint64_t warmUpEvents, std::size_t slackBytes);

    // Measures the heap after the given event; a failure when it has grown past the allowance.
    std::optional<std::string> sample(std::uint64_t event, game::Game& game);

    std::size_t baseline() const { return baseline_; }  // the highest seen while warming up
    std::size_t highest() const { return highest_; }
    std::size_t last() const { return last_; }

private:
    std::uint64_t warmUpEvents_;
    std::size_t slackBytes_;
    std::size_t baseline_ = 0;
    std::size_t highest_ = 0;
    std::size_t last_ = 0;
};

}  // namespace soak
