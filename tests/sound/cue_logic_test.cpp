// What the game's events sound like, event by event, through a whole journey.
#include "sound/cue_logic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

struct Step {
    std::string event;  // "enter N", "click NAME" or "press NAME", told after its route has run
    Lines sounds;       // the commands it gives, described
};

// "play step", "stop heartbeat", "ambience passage", "ambience title storm from its start",
// "ambience none".
std::string describe(const sound::SoundCommand& command)
{
    using Action = sound::SoundCommand::Action;
    if (command.action != Action::Ambience)
        return std::string(command.action == Action::Play ? "play " : "stop ") + sound::cueName(command.cue);
    if (!command.ambience)
        return "ambience none";
    return std::string("ambience ") + sound::ambienceName(*command.ambience) +
           (command.fromStart ? " from its start" : "");
}

Lines hear(sound::CueLogic& logic, const std::string& event)
{
    const auto space = event.find(' ');
    const std::string what = event.substr(0, space), argument = event.substr(space + 1);
    const auto commands =
        what == "enter" ? logic.frameEntered(std::stoi(argument)) : logic.controlRouted(argument, what == "click");
    Lines described;
    for (const auto& c : commands)
        described.push_back(describe(c));
    return described;
}

std::string joined(const Lines& lines)
{
    std::string out = "{";
    for (const auto& l : lines)
        out += (out.size() > 1 ? ", " : "") + l;
    return out + "}";
}

void play(const std::vector<Step>& journey)
{
    sound::CueLogic logic;
    for (const Step& step : journey) {
        const Lines got = hear(logic, step.event);
        EXPECT_EQ(got, step.sounds) << step.event << ": expected " << joined(step.sounds) << ", got " << joined(got);
    }
}

TEST(CueLogic, AJourneySoundsEachCueAtItsEvent)
{
    play({
        {"enter 1", {"ambience title storm from its start"}},  // the title's storm, from start-up on
        {"enter 2", {}},
        {"click q_btn", {}},
        {"enter 3", {"ambience storm"}},
        {"enter 7", {}},
        {"enter 8", {"play thunder"}},  // the lightning
        {"enter 54", {}},
        {"enter 96", {"play slam", "ambience indoors"}},  // the door has swung shut
        {"enter 97", {}},
        {"enter 98", {"play step", "ambience junction"}},    // the hall: three ways on
        {"enter 99", {"play step"}},                         // another junction: the ambience stays
        {"enter 100", {"play step", "ambience passage"}},    // two ways
        {"enter 101", {"play step", "ambience side view"}},  // only the way back
        {"enter 348", {"play step", "ambience passage"}},
        {"enter 349", {"play creak", "ambience door room"}},  // the door's room: its own hum
        {"press playBut10", {}},
        {"click playBut10", {"play buzz"}},  // the door stays shut
        {"click txtPas10", {}},
        {"enter 350", {}},
        {"click playBut10", {"play chime"}},  // its route opened the door
        {"enter 351", {"play heartbeat", "ambience dread"}},
        {"enter 352", {"stop heartbeat", "play sting"}},
        {"enter 353", {}},
        {"enter 386", {}},  // the retry: the dread goes on
        {"enter 350", {"ambience door room"}},
        {"enter 351", {"play heartbeat", "ambience dread"}},
        {"click vrag2", {}},
        {"enter 388", {"stop heartbeat", "play victory", "ambience way out"}},
        {"enter 409", {}},
        {"enter 411", {}},
        {"enter 412", {"play stair", "ambience none"}},  // the climb: a step with each stroke
        {"enter 413", {}},
        {"enter 424", {"play stair"}},
        {"enter 558", {"play light"}},
        {"enter 592", {"play stair"}},  // the last stroke
        {"enter 604", {}},
        {"enter 628", {"play morning"}},
        {"enter 1097", {"play the end"}},
        {"enter 1158", {}},
        {"enter 1", {"stop light", "stop morning", "ambience title storm from its start"}},
        {"enter 2", {}},
    });
}

TEST(CueLogic, BackCutsOffWhatLastsWhileItsScreenDoes)
{
    play({
        {"enter 351", {"play heartbeat", "ambience dread"}},
        {"enter 1", {"stop heartbeat", "ambience title storm from its start"}},  // Back, to the title
        {"enter 2", {}},
        {"enter 628", {"play morning", "ambience none"}},
        {"enter 1", {"stop light", "stop morning", "ambience title storm from its start"}},
    });
}

// As the storm's picture does: it is placed on the start-up frame and the title, and starts
// when they are entered from elsewhere.
TEST(CueLogic, TheTitlesStormStartsAgainOnlyWhenTheStartUpFrameIsEnteredFromElsewhere)
{
    play({
        {"enter 1", {"ambience title storm from its start"}},
        {"enter 2", {}},
        {"enter 1", {}},  // Back on the title
        {"enter 2", {}},
        {"enter 3", {"ambience storm"}},
        {"enter 1", {"ambience title storm from its start"}},  // Back during the intro
        {"enter 2", {}},
    });
}

TEST(CueLogic, TheMapAmbienceEndsOffTheMapAndComesBackOnIt)
{
    play({
        {"enter 98", {"play step", "ambience junction"}},
        {"enter 1", {"ambience title storm from its start"}},  // the hall's way back to the title
        {"enter 2", {}},
        {"enter 98", {"play step", "ambience junction"}},
        {"enter 348", {"play step", "ambience passage"}},
        {"enter 349", {"play creak", "ambience door room"}},
        {"enter 348", {"play step", "ambience passage"}},  // back from the door
    });
}

}  // namespace
