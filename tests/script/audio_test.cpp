// The sound of a scripted playthrough, as `--audio` writes it: title, intro, map, the door (a wrong
// code, then the right one), the encounter caught and then escaped, the ending. Each cue must start
// on the sample of its event's game time and sound as synthesized; everything else, with the
// ambience muted, must be exact silence; with it, the title, the intro and the ending are never
// silent and the title's thunder follows its lightning; and no sample may reach full scale.
#include "scene/story_moments.h"
#include "sound/sample_clock.h"
#include "sound/sound_bank.h"
#include "support/journey.h"
#include "support/own_temp_path.h"
#include "support/run_script.h"
#include "support/wav_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include <sys/wait.h>

using namespace script_test;
using engine::Micros;
using namespace std::chrono_literals;
using sound::Cue;

namespace {

using Pcm = std::vector<std::int16_t>;

std::size_t sampleAt(Micros t) { return static_cast<std::size_t>(sound::samplesBefore(t)); }

// The time of the first tick at or after t: what a timer due at t sets going happens then.
Micros tickAtOrAfter(Micros t)
{
    auto tick = [](std::int64_t n) { return Micros{std::chrono::seconds{n}} / 24; };
    std::int64_t n = t * 24 / std::chrono::seconds{1};
    while (tick(n) < t)
        ++n;
    return tick(n);
}

// The time of the nth tick after t: when a scene set playing at t enters its nth next frame.
Micros ticksAfter(Micros t, int n)
{
    for (int i = 0; i < n; ++i)
        t = tickAtOrAfter(t + 1us);
    return t;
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
    Micros now{0};
    std::vector<HeardCue> cues;

    void tick()
    {
        script += "tick\n";
        now = tickAtOrAfter(now + 1us);
    }
    void wait(int ms)
    {
        script += "wait " + std::to_string(ms) + "\n";
        now += std::chrono::milliseconds{ms};
    }
    void line(const std::string& command, std::optional<Cue> cue = std::nullopt)
    {
        script += command + "\n";
        if (cue)
            cues.push_back({*cue, now, std::nullopt, command});
    }
    // A cue of the animation that the last line set playing, as it enters its nth next frame.
    void ahead(int ticks, Cue cue, const std::string& what)
    {
        cues.push_back({cue, ticksAfter(now, ticks), std::nullopt, what});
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

// Where the playthrough stands on held screens of the story, for the checks of its stretches.
struct Moments {
    Micros title, intro, hall, firstLocation, ending, startUpAgain, titleAgain;
};

Playthrough playthrough(Moments* moments = nullptr)
{
    Moments m{};
    Playthrough p;
    p.tick();  // the title screen
    m.title = p.now;
    p.wait(10000);
    p.line("click q_btn");  // the intro plays, then holds on its closing screen
    m.intro = p.now;
    const int introTicks = scene::kIntroFrames.last - scene::kIntroFrames.first + 1;
    p.ahead(scene::kIntroFlashFrame - scene::kIntroFrames.first, Cue::Thunder, "the intro's lightning");
    p.ahead(introTicks, Cue::Slam, "the front door shut");
    m.hall = ticksAfter(p.now, introTicks + 1);
    p.wait(7000);  // the thunder rolls away
    m.firstLocation = p.now;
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
    const Micros caught = tickAtOrAfter(p.now + scene::kEncounterTime);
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
    m.ending = p.now;
    const int first = scene::kEndingFrames.first;
    for (int stroke = first; stroke <= scene::kEndingClimb.last; stroke += scene::kClimbStrokeFrames)
        p.ahead(stroke - first, Cue::Stair, "a step of the climb");
    p.ahead(scene::kEndingLightFrame - first, Cue::Light, "the light");
    p.ahead(scene::kEndingMorningFrame - first, Cue::Morning, "the morning");
    p.ahead(scene::kEndingTheEndFrame - first, Cue::TheEnd, "The End");
    m.startUpAgain = ticksAfter(p.now, scene::kLastActionFrame - first + 1);
    m.titleAgain = ticksAfter(m.startUpAgain, 1);
    p.wait(35000);
    p.line("expect frame 2 held");
    if (moments)
        *moments = m;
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

Pcm between(const Pcm& wav, Micros from, Micros to)
{
    return Pcm(wav.begin() + static_cast<std::ptrdiff_t>(sampleAt(from)),
               wav.begin() + static_cast<std::ptrdiff_t>(sampleAt(to)));
}

double rmsOf(const Pcm& s)
{
    double sum = 0;
    for (std::int16_t x : s)
        sum += static_cast<double>(x) * x;
    return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size())) / 32768;
}

TEST(Audio, EachCueOfAPlaythroughSoundsAtItsEventAndNothingElseSoundsWithTheAmbienceMuted)
{
    Moments m{};
    const Playthrough p = playthrough(&m);
    const BinaryRun run = runWithAudio(p.script, "--no-ambience");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const Pcm& wav = run.wav.samples;
    ASSERT_EQ(run.wav.sampleRate, sound::kSampleRate);
    ASSERT_EQ(run.wav.channels, 1);
    ASSERT_EQ(wav.size(), sampleAt(p.now)) << "the sound does not last as long as the script's game time";

    // What the cues add up to. Where a cue is cut off, its fade is not checked sample by sample;
    // where cues overlap loudly enough for the limiter, only that something sounds.
    std::vector<float> expected(wav.size(), 0.0f);
    std::vector<bool> sounding(wav.size(), false), loose(wav.size(), false);
    std::vector<std::string> whose(wav.size());
    for (const HeardCue& heard : p.cues) {
        const sound::CueSound& cue = bank().cue(heard.cue);
        const std::size_t start = sampleAt(heard.at);
        const std::size_t length = heard.stoppedAt ? sampleAt(*heard.stoppedAt) - start : cue.samples.size();
        ASSERT_LE(start + length, wav.size()) << heard.event;
        for (std::size_t i = 0; i < length; ++i) {
            expected[start + i] += cue.samples[i % cue.samples.size()];
            sounding[start + i] = true;
            whose[start + i] += std::string(sound::cueName(heard.cue)) + " of \"" + heard.event + "\" ";
        }
        if (heard.stoppedAt) {
            for (std::size_t i = start + length; i < std::min(wav.size(), start + length + kStopFade); ++i)
                sounding[i] = loose[i] = true;
        }
    }
    for (std::size_t i = 0; i < wav.size(); ++i) {
        const double at = static_cast<double>(i) / sound::kSampleRate;
        if (!sounding[i]) {
            ASSERT_EQ(wav[i], 0) << "sample " << i << " (" << at << " s) is " << wav[i] << " where no cue sounds";
        } else if (!loose[i] && std::abs(expected[i]) <= 0.5f) {
            ASSERT_LE(std::abs(int{wav[i]} - pcm(expected[i])), 1)
                << "sample " << i << " (" << at << " s) differs from " << whose[i];
        }
    }
    // Held screens are silent once their cues have rung out: the title from the start, the hall
    // once the thunder has rolled away, and a location between steps.
    EXPECT_EQ(loudest(between(wav, 0us, m.intro)), 0);
    EXPECT_EQ(loudest(between(wav, m.firstLocation - 1s, m.firstLocation)), 0);
    EXPECT_EQ(loudest(between(wav, m.firstLocation + 200ms, m.firstLocation + 500ms)), 0);
    EXPECT_EQ(loudest(between(wav, m.titleAgain + 1s, p.now)), 0);
    EXPECT_LT(loudest(wav), 32767);
}

TEST(Audio, WithTheAmbienceTheStoryAndTheMapAreNeverSilentNothingClipsAndTheTraceIsUnchanged)
{
    Moments m{};
    const Playthrough p = playthrough(&m);
    const BinaryRun run = runWithAudio(p.script, "");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const Pcm& wav = run.wav.samples;
    ASSERT_EQ(wav.size(), sampleAt(p.now));
    // Every half second of each stretch, its fade-in aside, carries sound: about -50 dBFS at
    // the least (the title's rain alone is near -31, the ending's quietest moments near -40).
    constexpr double kFloor = 0.003;
    const struct {
        const char* what;
        Micros from, to;
    } kStretches[] = {
        {"the title", m.title + 600ms, m.intro},
        {"the intro", m.intro, m.hall},
        {"the intro's closing screen", m.hall, m.firstLocation},
        {"the first location, held", m.firstLocation + 200ms, m.firstLocation + 500ms},
        {"the ending", m.ending, m.startUpAgain},
        {"the title again", m.titleAgain + 600ms, p.now},
    };
    for (const auto& stretch : kStretches) {
        for (Micros t = stretch.from; t + 250ms <= stretch.to; t += 250ms) {
            const Micros to = std::min(stretch.to, t + 500ms);
            EXPECT_GT(rmsOf(between(wav, t, to)), kFloor) << stretch.what << " is silent from " << t << " to " << to;
        }
    }
    // The title's thunder follows each of its flashes, which come once a loop of its storm from
    // the entry into the start-up frame on: the second after a flash is louder than the half
    // second before it.
    int flashes = 0;
    constexpr Micros kLoop = scene::kTitleStormLoop;
    for (const auto& [entered, left] : {std::pair{Micros{0}, m.intro}, std::pair{m.startUpAgain, p.now}}) {
        for (Micros at = entered + scene::kTitleFlashAt; at + 1s <= left; at += kLoop) {
            const double before = rmsOf(between(wav, at - 500ms, at));
            const double after = rmsOf(between(wav, at, at + 1s));
            EXPECT_GT(after, 1.5 * before) << "no thunder after the title's flash at " << at;
            ++flashes;
        }
    }
    EXPECT_EQ(flashes, 4);
    EXPECT_LT(loudest(wav), 32767) << "a sample at full scale";

    const auto inProcess = script_test::runScript(p.script);
    std::string trace;
    for (const auto& line : inProcess.trace)
        trace += line + "\n";
    EXPECT_EQ(run.trace, trace) << "writing the sound changed the trace";
}

TEST(Audio, AWinningGameThatLingersOnEveryScreenIsNeverSilentForASecond)
{
    // Each screen from the door on held for three seconds, long after its cue has rung out: the
    // door, a wrong code, behind the door, caught and the retry, the two screens of the way out;
    // then the ending into the title.
    const std::string linger = "wait 3000\n";
    const std::string script = script_test::kToDoor + linger + "type txtPas10 \"123456\"\nclick playBut10\n" + linger +
                               "type txtPas10 \"316907\"\nclick playBut10\n" + linger + "click q661_btn\nwait 4500\n" +
                               "expect frame 386 held\n" + linger + "click q660_btn\n" + linger +
                               "click q661_btn\nclick vrag2\nwait 2000\nexpect frame 409 held\n" + linger +
                               "click q663_btn\n" + linger + "click q664_btn\nwait 35000\nexpect frame 2 held\n";
    const BinaryRun run = runWithAudio(script, "");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const Pcm& wav = run.wav.samples;
    // The longest run of tenths of a second under about -50 dBFS, the title's fade-in aside.
    constexpr double kFloor = 0.003;
    constexpr Micros kTenth = 100ms;
    const Micros end{static_cast<Micros::rep>(wav.size()) * 1'000'000 / sound::kSampleRate};
    Micros longest{0}, quiet{0}, longestEnd{0};
    for (Micros t = 600ms; t + kTenth <= end; t += kTenth) {
        quiet = rmsOf(between(wav, t, t + kTenth)) > kFloor ? 0us : quiet + kTenth;
        if (quiet > longest) {
            longest = quiet;
            longestEnd = t + kTenth;
        }
    }
    EXPECT_LT(longest, 1s) << "silent for " << longest.count() / 1000 << " ms up to " << longestEnd.count() / 1000
                           << " ms into the game";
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
