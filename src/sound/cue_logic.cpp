#include "sound/cue_logic.h"

#include "scene/story_frames.h"

namespace sound {

namespace {

// The cues that start as the scene enters a frame, wherever it comes from.
struct FrameCue {
    int frame;
    Cue cue;
};
constexpr FrameCue kFrameCues[] = {
    {scene::kDoorFrame, Cue::Creak},
    {scene::kEncounterFrame, Cue::Heartbeat},
    {scene::kFailureFrames.first, Cue::Sting},
    {scene::kSuccessFrames.first, Cue::Victory},
};

SoundCommand play(Cue cue) { return {SoundCommand::Action::Play, cue, std::nullopt}; }

}  // namespace

std::vector<SoundCommand> CueLogic::frameEntered(int frame)
{
    std::vector<SoundCommand> commands;
    if (frame_ == scene::kEncounterFrame && frame != scene::kEncounterFrame)
        commands.push_back({SoundCommand::Action::Stop, Cue::Heartbeat, std::nullopt});
    frame_ = frame;

    const scene::HeldFrame* location = scene::findLocation(frame);
    if (location)
        commands.push_back(play(Cue::Step));
    for (const FrameCue& c : kFrameCues) {
        if (c.frame == frame)
            commands.push_back(play(c.cue));
    }
    const auto ambience = location ? std::optional(scene::locationKind(*location)) : std::nullopt;
    if (ambience != ambience_) {
        ambience_ = ambience;
        commands.push_back({SoundCommand::Action::Ambience, Cue::Step, ambience});
    }
    return commands;
}

std::vector<SoundCommand> CueLogic::controlRouted(std::string_view name, bool isClick)
{
    if (!isClick || name != scene::kDoorButton)
        return {};
    // The click's route has run: the door has opened, or it is still there.
    if (frame_ == scene::kBehindDoorFrame)
        return {play(Cue::Chime)};
    if (frame_ == scene::kDoorFrame)
        return {play(Cue::Buzz)};
    return {};
}

}  // namespace sound
