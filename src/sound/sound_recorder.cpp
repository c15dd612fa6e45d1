/*
 * Before an event reaches the soundtrack, the samples up to its moment are rendered, so its effect
 * begins at that very sample.
 */
#include "sound/sound_recorder.h"

#include "sound/sample_clock.h"

#include <algorithm>
#include <array>

namespace sound {

void SoundRecorder::catchUp(engine::Micros at)
{
    std::array<std::int16_t, 4096> piece;
    // Both counts run from game time zero, so rounding never accumulates; 10000 samples owed go
    // out as 4096, 4096 and 1808.
    for (const std::int64_t wanted = samplesBefore(at); rendered_ < wanted;) {
        const auto count = static_cast<std::size_t>(std::min<std::int64_t>(piece.size(), wanted - rendered_));
        const std::span<std::int16_t> part(piece.data(), count);
        soundtrack_.render(part);
        sink_(part);
        rendered_ += static_cast<std::int64_t>(count);
    }
}

void SoundRecorder::frameEntered(int frame, engine::Micros at)
{
    catchUp(at);
    soundtrack_.frameEntered(frame);
}

void SoundRecorder::controlRouted(std::string_view name, bool isClick, engine::Micros at)
{
    catchUp(at);
    soundtrack_.controlRouted(name, isClick);
}

}  // namespace sound
