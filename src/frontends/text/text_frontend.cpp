#include "frontends/text/text_frontend.h"

#include "artwork/artwork_loader.h"
#include "components/desktop_component.h"
#include "engine/display_object.h"
#include "frontends/exit_codes.h"
#include "frontends/stop_signals.h"
#include "frontends/stopped_time.h"
#include "frontends/text/encounter_text.h"
#include "frontends/text/line_reader.h"
#include "frontends/text/screen_telling.h"
#include "frontends/text/screen_text.h"
#include "frontends/text/text_answers.h"
#include "frontends/text/text_commands.h"
#include "game/notebook.h"
#include "game/play_session.h"
#include "game/screen_description.h"
#include "game/seen_places.h"
#include "scene/story_frames.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace textfront {

using frontends::kExitFailed;
using frontends::kExitOk;

namespace {

using engine::Micros;

constexpr std::size_t kNotesPlaces = 20;  // the open places that notes names

class TextFrontend {
public:
    TextFrontend(int input, std::ostream& out, const TextOptions& options);
    int run();

private:
    engine::Stage& stage() { return session_->stage(); }
    const engine::Timeline& scene() const { return session_->scene(); }
    // Real time since the start, less the time the process was stopped, in whole milliseconds,
    // as the stage's clock.
    Micros elapsed();
    void catchUp() { stage().advanceTo(std::max(stage().now(), elapsed())); }

    void say(std::string_view line)
    {
        out_ << line << std::endl;
        if (!out_)
            throw std::runtime_error("cannot write the game's lines to standard output");
    }
    void say(const std::vector<std::string>& lines)
    {
        for (const std::string& line : lines)
            say(line);
    }
    void say(Telling telling)
    {
        say(telling.lines);
        told_ = std::move(telling.told);
    }
    ScreenSnapshot snapshot();
    ScreenKnown known() const;
    int finish(int exitCode);
    int play();

    void apply(const Command& c);
    Answer perform(const Move& move);

    std::ostream& out_;
    // Ctrl-C, SIGTERM, SIGHUP or SIGQUIT ends the session as the end of the input does.
    frontends::StopSignals signals_;
    LineReader reader_;
    bool interactive_;  // a person types at a terminal
    frontends::RunningClock clock_;
    std::unique_ptr<game::SessionRecorder> recorder_;
    std::unique_ptr<game::PlaySession> session_;

    std::deque<Command> waiting_;
    bool inputEnded_ = false;
    bool shownAScreen_ = false;  // a screen that waits for the player was told

    long entries_ = 0;         // frames the main scene has entered
    long inputs_ = 0;          // taps, keys and typing applied
    Micros encounterFrom_{0};  // when the main scene last entered the encounter
    game::SeenPlaces seen_;
    ScreenSnapshot told_;
    // The held screen's controls and fields, as last read: what numbers and typing go to.
    std::vector<game::ScreenControl> controls_;
    std::vector<game::ScreenControl> fields_;
};

TextFrontend::TextFrontend(int input, std::ostream& out, const TextOptions& options)
    : out_(out), reader_(input, signals_.wakeFd()), interactive_(isatty(input) != 0)
{
    auto desktop = std::make_shared<components::DesktopComponent>(
        // Its notes are left out: the terminal already tells in words what it shows and what
        // the player picks, and standard error stays for what went wrong.
        [](const std::string&) {}, options.adverts ? components::DesktopComponent::Adverts::Placeholder
                                                   : components::DesktopComponent::Adverts::Notice);
    if (options.record)
        recorder_ = std::make_unique<game::SessionRecorder>(*options.record);
    game::GameOptions gameOptions;
    gameOptions.artworkPath = options.artworkPath;
    gameOptions.sceneEntered = [this](int frame) {
        ++entries_;
        seen_.entered(frame);
        if (frame == scene::kEncounterFrame)
            encounterFrom_ = stage().now();
    };
    gameOptions.desktop = desktop;
    session_ = std::make_unique<game::PlaySession>(gameOptions, recorder_.get());
    stage().setLogSink([this](const std::string& line) { say(logLine(line)); });
}

Micros TextFrontend::elapsed() { return std::chrono::floor<std::chrono::milliseconds>(clock_.sinceStart()); }

// Whatever ends the session, standard output closed under it (SIGPIPE is ignored, so that a
// write tells) among them, the record is closed with the time up to the end.
int TextFrontend::run()
{
    try {
        return play();
    } catch (...) {
        try {
            session_->end(stage().now());
        } catch (const std::exception&) {
            // The record itself failed: the first failure is the one told.
        }
        throw;
    }
}

int TextFrontend::play()
{
    say(kGreeting);
    for (;;) {
        catchUp();
        if (signals_.asked())
            return finish(kExitOk);
        if (session_->wantsToLeave()) {
            say(kGoodbye);
            return finish(kExitOk);
        }
        say(tell(told_, snapshot()));
        const bool held = scene().isHeld();
        shownAScreen_ = shownAScreen_ || held;
        if (!waiting_.empty() && dropsWhilePlaying(waiting_.front(), interactive_, held)) {
            say(droppedLine(waiting_.front()));
            waiting_.pop_front();
            continue;
        }
        if (!waiting_.empty() && canApply(waiting_.front(), interactive_, held)) {
            const Command next = waiting_.front();
            waiting_.pop_front();
            catchUp();  // the clock rule: the stage reaches the input's time before it applies
            apply(next);
            if (next.isInput())
                ++inputs_;
            continue;
        }
        const std::optional<Micros> wake = session_->nextChange();
        if (inputEnded_) {
            // With nothing left to do, the game still comes to its first screen and tells it
            // (an empty input shows the title) before it ends.
            if ((waiting_.empty() && shownAScreen_) || !wake)
                return finish(kExitOk);
            signals_.sleepFor(std::chrono::ceil<std::chrono::milliseconds>(*wake - elapsed()));
            continue;
        }
        std::optional<std::chrono::milliseconds> timeout;
        if (wake)
            timeout =
                std::max(std::chrono::milliseconds{0}, std::chrono::ceil<std::chrono::milliseconds>(*wake - elapsed()));
        if (!waiting_.empty() && timeout) {
            // No reading ahead while a command waits for its screen: input that comes faster
            // than the game takes it stays where it is.
            signals_.sleepFor(*timeout);
            continue;
        }
        std::string line;
        switch (reader_.next(line, timeout)) {
        case LineReader::Result::Line:
            waiting_.push_back(parse(line));
            break;
        case LineReader::Result::TooLong:
            say(passedOverLine(LineReader::kMostLineBytes));
            break;
        case LineReader::Result::Ended:
            inputEnded_ = true;
            break;
        case LineReader::Result::TimedOut:
            break;
        }
    }
}

int TextFrontend::finish(int exitCode)
{
    session_->end(stage().now());
    return exitCode;
}

ScreenSnapshot TextFrontend::snapshot()
{
    ScreenSnapshot now;
    now.held = scene().isHeld();
    now.frame = scene().frameNumber();
    now.entries = entries_;
    now.inputs = inputs_;
    now.modal = session_->servicesHoldInput();
    now.services = session_->servicesLines();
    game::ScreenDescription screen = game::describeScreen(stage());
    now.captions = captionLines(screen);
    if (now.held) {
        const Micros left = encounterFrom_ + scene::kEncounterTime - stage().now();
        if (now.frame == scene::kEncounterFrame && left > Micros{0}) {
            now.screen = encounterLines(screen, left);
        } else {
            game::markSeenWays(screen, now.frame, seen_);
            now.screen = screenLines(screen);
        }
        controls_ = numberedControls(screen);
        fields_ = fields(screen);
    }
    return now;
}

// Whether what the player was told of is still on the screen.
bool stillShown(const game::ScreenControl& control)
{
    const auto object = control.object.lock();
    return object && object->isAttached();
}

ScreenKnown TextFrontend::known() const
{
    ScreenKnown known;
    known.servicesHoldInput = session_->servicesHoldInput();
    known.servicesTold = told_.services;
    for (const game::ScreenControl& control : controls_) {
        const auto object = control.object.lock();
        known.controls.push_back({control.caption, object ? object->name() : std::string(), stillShown(control)});
    }
    for (const game::ScreenControl& field : fields_)
        known.fieldsShown.push_back(stillShown(field));
    return known;
}

void TextFrontend::apply(const Command& c)
{
    const Move move = decide(c, known());
    say(move.said);
    say(answerLines(move, perform(move)));
}

Answer TextFrontend::perform(const Move& move)
{
    Answer answer;
    const Micros at = stage().now();
    switch (move.kind) {
    case Move::Kind::Nothing:
        break;
    case Move::Kind::Choose:
        session_->choose(static_cast<int>(move.index), at);
        break;
    case Move::Kind::Tap:
        answer.outcome = session_->tap(controls_[move.index - 1].object.lock(), at);
        break;
    case Move::Kind::Key:
        answer.outcome = session_->key(move.key, at);
        break;
    case Move::Kind::Type:
        answer.outcome =
            session_->setText(static_cast<engine::TextField&>(*fields_[move.index].object.lock()), move.text, at);
        break;
    case Move::Kind::Look:
        say(lookAgain(told_, snapshot()));
        break;
    case Move::Kind::Notes:
        say("Your notebook:");
        say(game::notebookLines(game::notebookOf(stage().artwork(), seen_, scene().frameNumber()), kNotesPlaces));
        break;
    }
    answer.held = scene().isHeld();
    answer.frame = scene().frameNumber();
    return answer;
}

}  // namespace

int runText(int input, std::ostream& out, std::ostream& err, const TextOptions& options)
{
    std::unique_ptr<TextFrontend> frontend;
    try {
        frontend = std::make_unique<TextFrontend>(input, out, options);
    } catch (const artwork::ArtworkError& e) {
        err << e.what() << '\n';
        return kExitFailed;
    }
    return frontend->run();
}

}  // namespace textfront
