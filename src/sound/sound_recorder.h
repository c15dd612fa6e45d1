// The sound of a game on a virtual clock: each event is heard at its moment of game time, and
// what plays between events is rendered, in pieces, into a sink as time is caught up with.
#pragma once

#include "engine/timers.h"
#include "sound/soundtrack.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace sound {

class SoundRecorder {
public:
    using Sink = std::function<void(std::span<const std::int16_t>)>;
    SoundRecorder(SoundOptions options, Sink sink) : soundtrack_(options), sink_(std::move(sink)) {}

    // Events in time order: one earlier than what is already rendered is heard at once.
    void frameEntered(int frame, engine::Micros at);
    void controlRouted(std::string_view name, bool isClick, engine::Micros at);

    // Renders everything up to the moment `at`.
    void catchUp(engine::Micros at);

private:
    Soundtrack soundtrack_;
    Sink sink_;
    std::int64_t rendered_ = 0;  // samples given to the sink
};

}  // namespace sound
