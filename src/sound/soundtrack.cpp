/*
 * Passes game events to the cue logic and carries out the commands it answers with on the mixer,
 * whose samples render() then hands out.
 */
#include "sound/soundtrack.h"

#include <algorithm>
#include <memory>

namespace sound {

Soundtrack::Soundtrack(SoundOptions options)
    : options_(options), mixer_(std::make_shared<const SoundBank>(makeSoundBank()))
{
}

void Soundtrack::frameEntered(int frame) { apply(logic_.frameEntered(frame)); }

void Soundtrack::controlRouted(std::string_view name, bool isClick) { apply(logic_.controlRouted(name, isClick)); }

void Soundtrack::apply(const std::vector<SoundCommand>& commands)
{
    for (const SoundCommand& c : commands) {
        switch (c.action) {
        case SoundCommand::Action::Play:
            mixer_.play(c.cue);
            break;
        case SoundCommand::Action::Stop:
            mixer_.stop(c.cue);
            break;
        case SoundCommand::Action::Ambience:
            // With ambience turned off these commands are dropped, while cues still start and
            // stop.
            if (options_.ambience)
                mixer_.setAmbience(c.ambience, c.fromStart);
            break;
        }
    }
}

void Soundtrack::render(std::span<std::int16_t> out)
{
    // Comes before the test for muting: the mixer has to move on by these samples even when they
    // are blanked.
    mixer_.render(out);
    if (options_.muted)
        std::fill(out.begin(), out.end(), std::int16_t{0});
}

}  // namespace sound
