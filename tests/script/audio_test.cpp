// The sound of a scripted playthrough, as `--audio` writes it: title, map, the door (a wrong code,
// then the right one), the encounter caught and then escaped, the ending. Each cue must start on
// the sample of its event's game time and sound as synthesized; everything else, with the ambience
// muted, must be exact silence; and no sample may reach full scale.
#include "sound/sample_clock.h"
#include "sound/sound_bank.h"
#include "support/journey.h"
#include "support/own_temp_path.h"
#include "support/run_script.h"
#include "support/wav_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include <sys/wait.h>

using namespace script_test;
using platform::Micros;
using sound::Cue;

namespace {

using Pcm = std::vector<std::int16_t>;

std::size_t sampleAt(Micros t) { return static_cast<std::size_t>(sound::samplesBefore(t)); }

// The time of the first tick at or after t: what a timer due at t sets going happens then.
Micros tickAtOrAfter(Micros t)
{
    auto tick = [](std::int64_t n) { return n * 1'000'000 / 24; };
    std::int64_t n = t * 24 / 1'000'000;
    while (tick(n) < t)
        ++n;
    return tick(n);
}

struct HeardCue {
    Cue cue;
    Micros at;
    std::optional<Micros> stoppedAt;  // for the heartbeat
    std::string event;
};

// A script built step by step on a clock kept alongside it, with the cues each step should sound.
struct Playthrough {
    std::string script;
    Micros now = 0;
    std::vector<HeardCue> cues;

    void tick()
    {
        script += "tick\n";
        now = tickAtOrAfter(now + 1);
    }
    void wait(int ms)
    {
        script += "wait " + std::to_string(ms) + "\n";
        now += Micros{ms} * 1000;
    }
    void line(const std::string& command, std::optional<Cue> cue = std::nullopt)
    {
        script += command + "\n";
        if (cue)
            cues.push_back({*cue, now, std::nullopt, command});
    }
    // The heartbeat heard last stops when `at` comes.
    void stopHeartbeat(Micros at)
    {
        for (auto c = cues.rbegin(); c != cues.rend(); ++c) {
            if (c->cue == Cue::Heartbeat && !c->stoppedAt) {
                c->stoppedAt = at;
                return;
            }
        }
    }
};

Playthrough playthrough()
{
    Playthrough p;
    p.tick();  // the title screen
    p.wait(1000);
    p.line("click q_btn");  // the intro plays, then holds on its closing screen
    p.wait(3000);
    p.line("click q1_btn", Cue::Step);
    std::istringstream map(kFirstLocationToLast + "click q650_btn\n");
    for (std::string click; std::getline(map, click);) {
        p.wait(500);
        p.line(click, click == "click q650_btn" ? Cue::Creak : Cue::Step);
    }
    p.wait(1500);
    p.line("type txtPas10 \"123456\"");
    p.line("click playBut10", Cue::Buzz);
    p.wait(1000);
    p.line("type txtPas10 \"316907\"");
    p.line("click playBut10", Cue::Chime);
    p.wait(2000);
    p.line("click q661_btn", Cue::Heartbeat);  // the encounter: nobody picks, and the enemy wins
    const Micros caught = tickAtOrAfter(p.now + 3'000'000);
    p.stopHeartbeat(caught);
    p.cues.push_back({Cue::Sting, caught, std::nullopt, "the encounter's timer"});
    p.wait(4500);
    p.line("expect frame 386 held");
    p.line("click q660_btn");
    p.wait(500);
    p.line("click q661_btn", Cue::Heartbeat);
    p.wait(1000);
    p.stopHeartbeat(p.now);
    p.line("click vrag2", Cue::Victory);
    p.wait(3000);
    p.line("expect frame 409 held");
    p.line("click q663_btn");
    p.line("click q664_btn");  // the ending, then the title again
    p.wait(33000);
    p.line("expect frame 2 held");
    return p;
}

struct BinaryRun {
    int exitCode;
    std::string trace;
    std::string errors;
    testing_wav::WavFile wav;
};

BinaryRun runWithAudio(const std::string& script, const std::string& options)
{
    const std::string base = testing_support::ownTempPath(
        std::string("audio_") + testing::UnitTest::GetInstance()->current_test_info()->name());
    std::ofstream(base + ".txt") << script;
    const std::string command = std::string(ESCAPE_BINARY) + " --script " + base + ".txt --audio " + base + ".wav " +
                                options + " >" + base + ".out 2>" + base + ".err";
    const int status = std::system(command.c_str());
    auto slurp = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    BinaryRun run{WEXITSTATUS(status), slurp(base + ".out"), slurp(base + ".err"), {}};
    if (run.exitCode == 0)
        run.wav = testing_wav::readWav(base + ".wav");
    return run;
}

const sound::SoundBank& bank()
{
    static const sound::SoundBank made = sound::makeSoundBank();
    return made;
}

std::int16_t pcm(float x) { return static_cast<std::int16_t>(std::lround(x * 32767.0f)); }

// How long a cue fades after its stop.
const std::size_t kStopFade = sound::samplesIn(0.03) + 1;

int loudest(const Pcm& s)
{
    int most = 0;
    for (std::int16_t x : s)
        most = std::max(most, std::abs(int{x}));
    return most;
}

TEST(Audio, EachCueOfAPlaythroughSoundsAtItsEventAndNothingElseSoundsWithTheAmbienceMuted)
{
    const Playthrough p = playthrough();
    const BinaryRun run = runWithAudio(p.script, "--no-ambience");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const Pcm& wav = run.wav.samples;
    ASSERT_EQ(run.wav.sampleRate, sound::kSampleRate);
    ASSERT_EQ(run.wav.channels, 1);
    ASSERT_EQ(wav.size(), sampleAt(p.now)) << "the sound does not last as long as the script's game time";

    std::vector<bool> sounding(wav.size(), false);
    for (const HeardCue& heard : p.cues) {
        const sound::CueSound& cue = bank().cue(heard.cue);
        const std::size_t start = sampleAt(heard.at);
        // A cue comes in after a heartbeat stopped at its start: compare once that has faded.
        const bool afterHeartbeat = std::any_of(p.cues.begin(), p.cues.end(), [&](const HeardCue& other) {
            return other.stoppedAt && *other.stoppedAt == heard.at;
        });
        const std::size_t from = afterHeartbeat ? kStopFade : 0;
        const std::size_t length = heard.stoppedAt ? sampleAt(*heard.stoppedAt) - start : cue.samples.size();
        ASSERT_LE(start + length, wav.size()) << heard.event;
        for (std::size_t i = from; i < length; ++i) {
            const std::int16_t want = pcm(cue.samples[i % cue.samples.size()]);
            ASSERT_EQ(wav[start + i], want) << sound::cueName(heard.cue) << " of \"" << heard.event << "\" at "
                                            << heard.at << " us: sample " << i << " of the cue differs";
        }
        std::fill_n(sounding.begin() + static_cast<std::ptrdiff_t>(start),
                    std::min(wav.size() - start, length + (heard.stoppedAt ? kStopFade : 0)), true);
    }
    for (std::size_t i = 0; i < wav.size(); ++i) {
        ASSERT_TRUE(sounding[i] || wav[i] == 0) << "sample " << i << " (" << static_cast<double>(i) / sound::kSampleRate
                                                << " s) is " << wav[i] << " where no cue sounds";
    }
    // The closing screen of the intro, held for a second, and a location held between steps.
    EXPECT_EQ(loudest(Pcm(wav.begin() + static_cast<std::ptrdiff_t>(sampleAt(3'000'000)),
                          wav.begin() + static_cast<std::ptrdiff_t>(sampleAt(4'000'000)))),
              0);
    EXPECT_EQ(loudest(Pcm(wav.begin() + static_cast<std::ptrdiff_t>(sampleAt(4'200'000)),
                          wav.begin() + static_cast<std::ptrdiff_t>(sampleAt(4'500'000)))),
              0);
    EXPECT_LT(loudest(wav), 32767);
}

TEST(Audio, WithTheAmbienceTheMapIsNeverSilentNothingClipsAndTheTraceIsUnchanged)
{
    const Playthrough p = playthrough();
    const BinaryRun run = runWithAudio(p.script, "");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const Pcm& wav = run.wav.samples;
    ASSERT_EQ(wav.size(), sampleAt(p.now));
    auto span = [&](Micros from, Micros to) {
        return Pcm(wav.begin() + static_cast<std::ptrdiff_t>(sampleAt(from)),
                   wav.begin() + static_cast<std::ptrdiff_t>(sampleAt(to)));
    };
    EXPECT_EQ(loudest(span(0, 4'000'000)), 0) << "the title and the intro are off the map: no ambience";
    EXPECT_GT(loudest(span(4'200'000, 4'500'000)), 100) << "no ambience on the first location, held";
    EXPECT_LT(loudest(wav), 32767) << "a sample at full scale";

    const auto inProcess = script_test::runScript(p.script);
    std::string trace;
    for (const auto& line : inProcess.trace)
        trace += line + "\n";
    EXPECT_EQ(run.trace, trace) << "writing the sound changed the trace";
}

TEST(Audio, MutedTheSoundIsSilenceOfTheSameLength)
{
    const Playthrough p = playthrough();
    const BinaryRun run = runWithAudio(p.script, "--mute");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.wav.samples.size(), sampleAt(p.now));
    EXPECT_EQ(loudest(run.wav.samples), 0);
}

TEST(Audio, AFileThatCannotBeWrittenIsABadCommandLine)
{
    const std::string script = testing_support::ownTempPath("audio_script.txt");
    std::ofstream(script) << "tick\n";
    const std::string command =
        std::string(ESCAPE_BINARY) + " --script " + script + " --audio /nonexistent/dir/out.wav >/dev/null 2>&1";
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 2);
}

}  // namespace
