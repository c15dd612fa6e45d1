// The terminal front end played as a player would, through build/escape --text with its input
// piped in. Animations run in real time, so the intro makes a run take a few seconds.
#include "components/desktop_component.h"
#include "components/recording_component.h"
#include "frontends/exit_codes.h"
#include "frontends/script/script_driver.h"
#include "frontends/text/screen_text.h"
#include "game/play_session.h"
#include "game/screen_description.h"
#include "scene/story_frames.h"
#include "support/child_process.h"
#include "support/journey.h"
#include "support/own_temp_path.h"
#include "support/run_binary.h"
#include "support/run_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using script_test::runBinary;
using Lines = std::vector<std::string>;
using namespace std::chrono_literals;

std::string block(const Lines& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The title screen, the intro's closing screen and the first location, as the terminal front
// end reads them, with the label of the first control of each of the first two: got from the
// game itself, so that new artwork does not break the test.
struct Road {
    Lines title, closing, firstLocation;
    Lines introCaptions;  // each text the intro shows, once, in the order they first appear
    std::string start, enter;
};

Road roadToTheFirstLocation()
{
    game::GameOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    options.services = std::make_shared<components::RecordingComponent>();
    game::PlaySession session(options);
    engine::Stage& stage = session.stage();
    const auto tapFirst = [&session, &stage](std::string& label) {
        const auto first = textfront::numberedControls(game::describeScreen(stage)).at(0);
        label = first.caption;
        session.tap(first.object.lock(), stage.now());
    };
    Road road;
    stage.runTicks(1);
    road.title = textfront::screenLines(game::describeScreen(stage));
    tapFirst(road.start);
    for (int tick = 0; tick < 53; ++tick) {
        for (const std::string& caption : textfront::captionLines(game::describeScreen(stage))) {
            if (std::find(road.introCaptions.begin(), road.introCaptions.end(), caption) == road.introCaptions.end())
                road.introCaptions.push_back(caption);
        }
        stage.runTicks(1);
    }
    road.closing = textfront::screenLines(game::describeScreen(stage));
    tapFirst(road.enter);
    road.firstLocation = textfront::screenLines(game::describeScreen(stage));
    return road;
}

// What a player types into the terminal to follow a script's clicks and types from the start:
// the number each control has on its screen. Read from the game itself, with the terminal's own component, so that new artwork does
// not break the test.
std::string terminalInputFor(const std::string& script)
{
    game::GameOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    options.desktop = std::make_shared<components::DesktopComponent>([](const std::string&) {});
    game::PlaySession session(options);
    engine::Stage& stage = session.stage();
    std::string input;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        const std::string command = line.substr(0, line.find(' '));
        const std::string name = line.substr(line.find(' ') + 1);
        if (command == "tick")
            continue;  // the terminal plays on in real time; a tap waits for the scene to hold
        if (command == "type") {
            const std::string text = name.substr(name.find('"') + 1, name.rfind('"') - name.find('"') - 1);
            input += "type " + text + "\n";
            const auto field = textfront::fields(game::describeScreen(stage)).at(0).object.lock();
            session.setText(static_cast<engine::TextField&>(*field), text, stage.now());
            continue;
        }
        while (session.scene().frameNumber() != 0 && !session.scene().isHeld())
            stage.runTicks(1);
        const auto controls = textfront::numberedControls(game::describeScreen(stage));
        std::size_t number = 0;
        while (number < controls.size() && controls[number].object.lock()->name() != name)
            ++number;
        EXPECT_LT(number, controls.size()) << name << " is not on the terminal's screen";
        if (number == controls.size())
            return input;
        input += std::to_string(number + 1) + "\n";
        session.tap(controls[number].object.lock(), stage.now());
    }
    return input;
}

// Each part in turn, each after the one before.
void expectInOrder(const std::string& out, const std::vector<std::string>& parts)
{
    std::size_t from = 0;
    for (const std::string& part : parts) {
        const std::size_t at = out.find(part, from);
        ASSERT_NE(at, std::string::npos) << "expected, after what came before:\n" << part << "\ngot:\n" << out;
        from = at + part.size();
    }
}

std::size_t count(const std::string& out, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = out.find(part); at != std::string::npos; at = out.find(part, at + 1))
        ++n;
    return n;
}

// The terminal front end with its input held open by the test, for what the game does by itself
// in real time (a timer), which an input that has ended would not wait for. `atATerminal`: the
// game reads a terminal that script(1) gives it, as a person's typing comes (its lines then end
// in a carriage return too).
class HeldInput {
public:
    enum class Input { Pipe, Terminal };
    explicit HeldInput(const std::string& lines, Input kind = Input::Pipe)
        : lineEnd_(kind == Input::Terminal ? "\r" : "")
    {
        int input[2];
        if (pipe2(input, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe failed");
        const std::vector<std::string> argv =
            kind == Input::Terminal
                ? std::vector<std::string>{"script", "-qec", std::string(ESCAPE_BINARY) + " --text", "/dev/null"}
                : std::vector<std::string>{ESCAPE_BINARY, "--text"};
        game_ = std::make_unique<xvfb_test::Child>(argv, xvfb_test::environment({}), errors_, -1, input[0]);
        close(input[0]);
        input_ = input[1];
        type(lines);
    }
    ~HeldInput()
    {
        if (input_ >= 0)
            close(input_);
    }
    HeldInput(const HeldInput&) = delete;
    HeldInput& operator=(const HeldInput&) = delete;

    void type(const std::string& lines)
    {
        ASSERT_EQ(write(input_, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    }
    // Waits for the line, after the one the last wait found; answers whether it came.
    bool waitFor(const std::string& line)
    {
        const auto seen = game_->waitForLine(line + lineEnd_, 30s, from_);
        if (seen)
            from_ = *seen + 1;
        return seen.has_value();
    }
    // Ends the input, which ends the game once it has done what was asked; answers its output.
    std::string end()
    {
        close(std::exchange(input_, -1));
        EXPECT_EQ(game_->waitForExit(20s), std::optional<int>(0)) << script_test::readWholeFile(errors_);
        return block(game_->lines());
    }
    std::string out() const { return block(game_->lines()); }
    pid_t pid() const { return game_->pid(); }

private:
    std::string errors_ = testing_support::ownTempPath("held_input_errors.txt");
    std::string lineEnd_;
    std::unique_ptr<xvfb_test::Child> game_;
    int input_ = -1;
    std::size_t from_ = 0;
};

TEST(TextPlay, FromTheTitleThroughTheIntroToTheFirstLocation)
{
    const Road road = roadToTheFirstLocation();
    const auto run = runBinary("--text", "1\n1\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_FALSE(road.introCaptions.empty()) << "the intro should show a caption";
    expectInOrder(run.out,
                  {block(road.title), "You tap " + road.start + ".\n",
                   "...\n" + block(road.introCaptions) + "\n" + block(road.closing), "You tap " + road.enter + ".\n",
                   block(road.firstLocation), "Notice: An advert would show here\n"});
    EXPECT_EQ(count(run.out, "...\n"), 1u) << "one progress line for the intro:\n" << run.out;
    EXPECT_EQ(run.out.find("full-screen advert"), std::string::npos) << "no advert covers the game:\n" << run.out;
    EXPECT_EQ(run.out.find('\r'), std::string::npos) << "no redrawn lines";
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << "no terminal escapes";
}

TEST(TextPlay, AnEmptyInputShowsTheTitleBeforeTheGameEnds)
{
    const Road road = roadToTheFirstLocation();
    const auto run = runBinary("--text", "");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    expectInOrder(run.out, {block(road.title)});
}

TEST(TextPlay, NotesTellsTheNotebookAndMovesNothing)
{
    const Road road = roadToTheFirstLocation();
    const auto run = runBinary("--text", "notes\n1\n1\nnotes\nlook\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    expectInOrder(run.out, {"Your notebook:\nPlaces seen: 0 of 251.\nNo place seen yet.\n", block(road.firstLocation),
                            "Your notebook:\nPlaces seen: 1 of 251.\nWays not yet taken, nearest first:\n",
                            block(road.firstLocation)});
}

TEST(TextPlay, WithAdvertsTheFullScreenAdvertCoversTheGameUntilClosed)
{
    const Road road = roadToTheFirstLocation();
    const auto run = runBinary("--text --adverts", "1\n1\n7\n1\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    expectInOrder(run.out, {block(road.firstLocation), "A full-screen advert covers the game.\n1. Close\n",
                            "Pick one of the dialog's numbers, or back.\n", "You pick Close.\n"});
}

TEST(TextPlay, BackClosesTheQuitDialogWithoutReachingTheGameAgain)
{
    const auto run = runBinary("--text", "back\nback\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    expectInOrder(run.out, {"A dialog: Leave the game?\n1. Yes\n2. No\n", "== "});
    EXPECT_EQ(count(run.out, "A dialog: Leave the game?"), 1u) << run.out;
}

TEST(TextPlay, TheQuitDialogsYesEndsTheGameAndNoReturnsToIt)
{
    auto run = runBinary("--text", "back\n2\nback\n1\nback\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    expectInOrder(run.out, {"You pick No.\n", "== ", "A dialog: Leave the game?\n", "You pick Yes.\nGoodbye.\n"});
    EXPECT_EQ(count(run.out, "A dialog: Leave the game?"), 2u) << "the last back comes after the end:\n" << run.out;
}

TEST(TextPlay, AWrongLineIsToldAndTheGameGoesOn)
{
    const auto run = runBinary("--text", "fly\n7\ntype 123\n\n1\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    expectInOrder(run.out, {"\"fly\" is no command here.", "There is no 7 on this screen.\n",
                            "There is no text field on this screen.\n", "You tap "});
}

TEST(TextPlay, ATextLongerThanAFieldHoldsIsCutAndToldSo)
{
    const std::string input = terminalInputFor(script_test::kToDoor + "type txtPas10 \"" + std::string(200000, '7') +
                                               "\"\nclick playBut10\n");
    const auto run = runBinary("--text", input);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    expectInOrder(run.out, {"Only the first 4096 characters were typed: a field holds no more.\n",
                            "The door stays shut: that is not the code.\n"});
}

TEST(TextPlay, LookTellsTheScreenAgainAndAWrongCodeIsToldAsSuch)
{
    const Road road = roadToTheFirstLocation();
    auto run = runBinary("--text", "look\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(count(run.out, block(road.title)), 2u) << "the title, then again on look:\n" << run.out;

    const std::string input = terminalInputFor(script_test::kToDoor + "type txtPas10 \"2458\"\nclick playBut10\n" +
                                               "type txtPas10 \"316907\"\nclick playBut10\n");
    run = runBinary("--text", input);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    expectInOrder(run.out, {"You tap Open.\nThe door stays shut: that is not the code.\n", "You tap Open.\n\n"});
    EXPECT_EQ(count(run.out, "not the code"), 1u) << "the right code opens the door:\n" << run.out;
}

TEST(TextPlay, AWayOutToAPlaceSeenThisSessionSaysSo)
{
    // Into the hall and on to the hallway: only the way back to the hall leads somewhere seen.
    const auto run = runBinary("--text", terminalInputFor(script_test::kToFirstLocation + "click q8_btn\n"));
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(count(run.out, " (seen)\n"), 1u) << run.out;
    const auto seenLine = run.out.rfind(" (seen)\n");
    ASSERT_NE(seenLine, std::string::npos);
    EXPECT_NE(run.out.substr(run.out.rfind('\n', seenLine - 1)).find("Hall"), std::string::npos) << run.out;
}

TEST(TextPlay, TheEncounterIsOneLineWithBothChoicesAndTheSecondsLeft)
{
    // The input is held open until the encounter's three seconds are up and the enemy comes.
    HeldInput game(terminalInputFor(script_test::kToEncounter));
    const std::string choices = " left: 1. Run for the stairs, or 2. Face it.";
    for (const std::string& line :
         std::vector<std::string>{"3 seconds" + choices, "2 seconds" + choices, "1 second" + choices, "..."})
        EXPECT_TRUE(game.waitFor(line)) << "no \"" << line << "\" after what came before:\n" << game.out();
    const std::string out = game.end();
    for (const char* bare : {"\n3\n", "\n2\n", "\n1\n"})
        EXPECT_EQ(out.find(bare), std::string::npos) << "no bare countdown digits:\n" << out;
}

TEST(TextPlay, TheEncountersClockStandsStillWhileTheGameIsStopped)
{
    // Ctrl-Z (SIGTSTP) as the encounter begins, kept stopped for longer than the encounter
    // lasts, then fg (SIGCONT): the countdown goes on from where it stood. A game that counted
    // the time stopped would bring the enemy at once, with no second left to tell. A plain
    // SIGSTOP, which cannot be caught, is left out from the clock's last reading on.
    for (const int stop : {SIGTSTP, SIGSTOP}) {
        HeldInput game(terminalInputFor(script_test::kToEncounter));
        const std::string choices = " left: 1. Run for the stairs, or 2. Face it.";
        ASSERT_TRUE(game.waitFor("3 seconds" + choices)) << game.out();
        ASSERT_EQ(kill(game.pid(), stop), 0);
        // Stopped, the game cannot run on however long this takes: a busy machine only makes
        // the stop longer, which the clock must leave out all the same.
        std::this_thread::sleep_for(scene::kEncounterTime + 1s);
        ASSERT_EQ(kill(game.pid(), SIGCONT), 0);
        EXPECT_TRUE(game.waitFor("1 second" + choices)) << "signal " << stop << ": the countdown did not go on:\n"
                                                        << game.out();
        EXPECT_TRUE(game.waitFor("...")) << game.out();
        game.end();
    }
}

TEST(TextPlay, WhatAPersonTypesWhileTheSceneMovesIsDroppedNotKeptForALaterScreen)
{
    // At a terminal: Start once the title is told, then a tap typed while the intro plays; once
    // the intro's closing screen is told, a line answered at once shows that nothing was kept.
    const Road road = roadToTheFirstLocation();
    HeldInput game("", HeldInput::Input::Terminal);
    ASSERT_TRUE(game.waitFor(road.title.back())) << game.out();
    game.type("1\n");
    ASSERT_TRUE(game.waitFor("You tap " + road.start + ".")) << game.out();
    game.type("1\n");
    EXPECT_TRUE(game.waitFor("Not now: the scene is still moving, so \"1\" is dropped.")) << game.out();
    ASSERT_TRUE(game.waitFor(road.closing.back())) << game.out();
    game.type("99\n");
    EXPECT_TRUE(game.waitFor("There is no 99 on this screen.")) << game.out();
    const std::string out = game.end();
    EXPECT_EQ(out.find("You tap " + road.enter), std::string::npos) << "the dropped tap reaches no later screen:\n"
                                                                    << out;
}

TEST(TextPlay, TheVictoryScreenStaysPutPastTheEncountersTimer)
{
    // Run for the stairs; once the time the encounter's timer was due has passed (a little more,
    // or more under load, which changes nothing), a line the terminal answers at once shows that
    // the game has caught up with it: the encounter is over, so no animation came before.
    HeldInput game(terminalInputFor(script_test::kToEncounter + "tick\nclick vrag2\n"));
    ASSERT_TRUE(game.waitFor("3 seconds left: 1. Run for the stairs, or 2. Face it.")) << game.out();
    const auto dueBy = std::chrono::steady_clock::now() + scene::kEncounterTime;
    ASSERT_TRUE(game.waitFor("You tap Run for the stairs.")) << game.out();
    std::this_thread::sleep_until(dueBy + 500ms);
    game.type("99\n");
    EXPECT_TRUE(game.waitFor("There is no 99 on this screen.")) << game.out();
    const std::string out = game.end();
    const std::size_t ran = out.find("You tap Run for the stairs.\n");
    ASSERT_NE(ran, std::string::npos) << out;
    EXPECT_EQ(count(out.substr(ran), "\n...\n"), 1u) << "only the run itself is an animation:\n" << out.substr(ran);
}

TEST(TextPlay, ARecordedSessionReplaysAsAScriptToTheScreenItEndedOn)
{
    // Start, into the house, the second way out, a key the game only logs.
    const std::string record = testing::TempDir() + "text_session_record_" + std::to_string(getpid()) + ".txt";
    const auto run = runBinary("--text --record " + record, "1\n1\n2\nmenu\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::string script = script_test::readWholeFile(record);
    expectInOrder(script, {"wait ", "press q_btn\nrelease q_btn\n", "wait ", "press q1_btn\nrelease q1_btn\n", "press ",
                           "key menu\n"});

    script::DriverOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    Lines replayedScreen;
    options.atEnd = [&replayedScreen](const engine::Stage& stage) {
        replayedScreen = textfront::screenLines(game::describeScreen(stage));
    };
    std::istringstream in(script);
    std::ostringstream out, err;
    ASSERT_EQ(script::runScript(in, out, err, options), frontends::kExitOk) << err.str();
    EXPECT_NE(out.str().find("native showAd 2 102\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("log Menu key is pressed.\n"), std::string::npos) << out.str();
    ASSERT_FALSE(replayedScreen.empty());
    const std::string ending = block(replayedScreen) + "(log) Menu key is pressed.\n";
    // The screen as the replay reads it knows nothing of where the session had been.
    std::string told = run.out;
    for (std::size_t at; (at = told.find(" (seen)\n")) != std::string::npos;)
        told.erase(at, 7);
    EXPECT_TRUE(told.size() >= ending.size() && told.compare(told.size() - ending.size(), ending.size(), ending) == 0)
        << "the session ended on:\n"
        << run.out << "\nthe replay on:\n"
        << ending;
}

TEST(TextPlay, ABadArtworkOrTwoFrontEndsGiveExitTwoAndAMessage)
{
    auto run = runBinary("--text --artwork /nonexistent/artwork.json");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("/nonexistent/artwork.json"), std::string::npos) << run.errors;

    run = runBinary("--text --script -");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("pick one"), std::string::npos) << run.errors;

    run = runBinary("--text --record /nonexistent/record.txt");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("/nonexistent/record.txt"), std::string::npos) << run.errors;
}

TEST(TextPlay, WithoutADisplayAndNotAtATerminalTheWindowNamesTextAndExitsTwo)
{
    const auto run = runBinary("", "", "env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(ESCAPE_BINARY));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("no display"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("--text"), std::string::npos) << run.errors;
    EXPECT_EQ(run.out, "") << "no game was played";
}

}  // namespace
