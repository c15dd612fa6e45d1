#include "sound/cue_logic.h"

#include "scene/location_table.h"
#include "scene/story_moments.h"

namespace sound {

namespace {

// The cues that start as the scene enters a frame, wherever it comes from.
struct FrameCue {
    int frame;
    Cue cue;
};
constexpr FrameCue kFrameCues[] = {
    {scene::kIntroFlashFrame, Cue::Thunder},   {scene::kIntroDoorShutFrame, Cue::Slam},
    {scene::kDoorFrame, Cue::Creak},           {scene::kEncounterFrame, Cue::Heartbeat},
    {scene::kFailureFrames.first, Cue::Sting}, {scene::kSuccessFrames.first, Cue::Victory},
    {scene::kEndingLightFrame, Cue::Light},    {scene::kEndingMorningFrame, Cue::Morning},
    {scene::kEndingTheEndFrame, Cue::TheEnd},
};

// The cues that sound only while the scene stays within their frames: leaving them stops them.
struct HeldCue {
    Cue cue;
    scene::FrameSpan frames;
};
constexpr scene::FrameSpan kWholeEnding{scene::kEndingFrames.first, scene::kLastActionFrame};
constexpr HeldCue kHeldCues[] = {
    {Cue::Heartbeat, {scene::kEncounterFrame, scene::kEncounterFrame}},
    {Cue::Light, kWholeEnding},
    {Cue::Morning, kWholeEnding},
};

bool within(int frame, scene::FrameSpan span) { return frame >= span.first && frame <= span.last; }

bool isClimbStroke(int frame)
{
    return within(frame, scene::kEndingClimb) && (frame - scene::kEndingClimb.first) % scene::kClimbStrokeFrames == 0;
}

// Off the map: the storm outside, then the rain heard from the hall until the map begins, and
// the screens beyond the map.
std::optional<Ambience> storyAmbienceAt(int frame)
{
    if (frame == scene::kStartupFrame || frame == scene::kTitleFrame)
        return Ambience::TitleStorm;
    if (within(frame, scene::kIntroFrames))
        return Ambience::Storm;
    if (frame >= scene::kIntroDoorShutFrame && frame < scene::kFirstLocation)
        return Ambience::Indoors;
    // From the code door to the way out, every screen and what plays between them, so that no
    // screen there is silent; the ending has sounds of its own.
    if (frame == scene::kDoorFrame || frame == scene::kBehindDoorFrame)
        return Ambience::DoorRoom;
    if (frame >= scene::kEncounterFrame && frame < scene::kSuccessFrames.first)
        return Ambience::Dread;
    if (frame >= scene::kSuccessFrames.first && frame < scene::kEndingFrames.first)
        return Ambience::WayOut;
    return std::nullopt;
}

SoundCommand play(Cue cue) { return {SoundCommand::Action::Play, cue, std::nullopt, false}; }

}  // namespace

std::vector<SoundCommand> CueLogic::frameEntered(int frame)
{
    std::vector<SoundCommand> commands;
    for (const HeldCue& held : kHeldCues) {
        if (within(frame_, held.frames) && !within(frame, held.frames))
            commands.push_back({SoundCommand::Action::Stop, held.cue, std::nullopt, false});
    }
    frame_ = frame;

    const scene::HeldFrame* location = scene::findLocation(frame);
    if (location)
        commands.push_back(play(Cue::Step));
    else if (isClimbStroke(frame))
        commands.push_back(play(Cue::Stair));
    for (const FrameCue& c : kFrameCues) {
        if (c.frame == frame)
            commands.push_back(play(c.cue));
    }
    const auto ambience = location ? ambienceOf(scene::locationKind(*location)) : storyAmbienceAt(frame);
    if (ambience != ambience_) {
        ambience_ = ambience;
        // The title's storm keeps time with its lightning, which starts again when the start-up
        // frame is entered from elsewhere.
        commands.push_back({SoundCommand::Action::Ambience, Cue::Step, ambience, ambience == Ambience::TitleStorm});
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
