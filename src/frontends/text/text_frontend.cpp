#include "frontends/text/text_frontend.h"

#include "artwork/artwork_loader.h"
#include "common/printable.h"
#include "components/desktop_component.h"
#include "engine/display_object.h"
#include "engine/keys.h"
#include "frontends/exit_codes.h"
#include "frontends/stop_signals.h"
#include "frontends/text/encounter_text.h"
#include "frontends/text/line_reader.h"
#include "frontends/text/screen_telling.h"
#include "frontends/text/screen_text.h"
#include "game/key_names.h"
#include "game/play_session.h"
#include "game/seen_places.h"
#include "scene/story_frames.h"

#include <algorithm>
#include <charconv>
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
using Clock = std::chrono::steady_clock;

constexpr std::string_view kGreeting =
    "Escape, in the terminal. Type the number of a control to tap it, or back, menu, search,\n"
    "type TEXT (into the text field), look, help. End the input (Ctrl-D) to stop.";
constexpr std::string_view kHelp =
    "A number taps that control (or picks that choice of a dialog). back, menu and search are the\n"
    "phone's keys. type TEXT puts TEXT into the screen's text field. look tells the screen again.\n"
    "End the input to stop.";
constexpr std::string_view kStillMoving = "The scene is still moving; the screen is told once it holds.";
constexpr std::string_view kWrongCode = "The door stays shut: that is not the code.";
constexpr std::string_view kPickAChoice = "Pick one of the dialog's numbers, or back.";

struct Command {
    enum class Kind { Nothing, Tap, Key, Type, Look, Help, Unknown } kind = Kind::Nothing;
    engine::Key key = engine::Key::Other;
    std::string text;  // the number to tap, the text to type, or the line not understood
};

Command parse(const std::string& line)
{
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = line.find_last_not_of(" \t");
    const std::string trimmed = line.substr(first, last - first + 1);
    if (std::all_of(trimmed.begin(), trimmed.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return {Command::Kind::Tap, {}, trimmed};
    if (const auto key = game::keyOfWord(trimmed))
        return {Command::Kind::Key, *key, {}};
    if (trimmed == "type")
        return {Command::Kind::Type, {}, ""};
    if (trimmed.rfind("type ", 0) == 0)
        return {Command::Kind::Type, {}, line.substr(first + 5)};  // as it stands, spaces included
    if (trimmed == "look")
        return {Command::Kind::Look, {}, {}};
    if (trimmed == "help" || trimmed == "?")
        return {Command::Kind::Help, {}, {}};
    return {Command::Kind::Unknown, {}, trimmed};
}

class TextFrontend {
public:
    TextFrontend(int input, std::ostream& out, const TextOptions& options);
    int run();

private:
    engine::Stage& stage() { return session_->stage(); }
    const engine::Timeline& scene() const { return session_->scene(); }
    // Real time since the start, in whole milliseconds, as the stage's clock.
    Micros elapsed() const;
    void catchUp() { stage().advanceTo(std::max(stage().now(), elapsed())); }

    void say(std::string_view line)
    {
        out_ << line << std::endl;
        if (!out_)
            throw std::runtime_error("cannot write the game's lines to standard output");
    }
    ScreenSnapshot snapshot();
    // The screen with " (seen)" after each way out to a place already seen in this session.
    Screen withSeenWays(Screen screen, int frame) const;
    void printChanges();
    void look();
    // A tap or typing that a person sends while the scene plays: it is meant for the screen
    // they see, which is gone, so it is dropped rather than kept for a later one.
    bool dropsWhilePlaying(const Command& c) const;
    int finish(int exitCode);

    bool canApply(const Command& c) const;
    void apply(const Command& c);
    void tap(const std::string& digits);
    void key(engine::Key key);
    void type(const std::string& text);

    std::ostream& out_;
    // Ctrl-C, SIGTERM, SIGHUP or SIGQUIT ends the session as the end of the input does.
    frontends::StopSignals signals_;
    LineReader reader_;
    bool interactive_;  // a person types at a terminal
    Clock::time_point start_;
    std::unique_ptr<game::SessionRecorder> recorder_;
    std::unique_ptr<game::PlaySession> session_;

    std::deque<Command> waiting_;
    bool inputEnded_ = false;

    long entries_ = 0;          // frames the main scene has entered
    long inputs_ = 0;           // taps, keys and typing applied
    Micros encounterFrom_ = 0;  // when the main scene last entered the encounter
    game::SeenPlaces seen_;
    ScreenSnapshot told_;
    // The held screen's controls and fields, as last read: what numbers and typing go to.
    std::vector<ScreenControl> controls_;
    std::vector<ScreenField> fields_;
};

TextFrontend::TextFrontend(int input, std::ostream& out, const TextOptions& options)
    : out_(out), reader_(input, signals_.wakeFd()), interactive_(isatty(input) != 0), start_(Clock::now())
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
    stage().setLogSink([this](const std::string& line) { say("(log) " + line); });
}

Micros TextFrontend::elapsed() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count() * Micros{1000};
}

int TextFrontend::run()
{
    say(kGreeting);
    for (;;) {
        catchUp();
        if (signals_.asked())
            return finish(kExitOk);
        if (session_->wantsToLeave()) {
            say("Goodbye.");
            return finish(kExitOk);
        }
        printChanges();
        if (!waiting_.empty() && dropsWhilePlaying(waiting_.front())) {
            const Command dropped = waiting_.front();
            waiting_.pop_front();
            say("Not now: the scene is still moving, so \"" + common::printable(dropped.text) + "\" is dropped.");
            continue;
        }
        if (!waiting_.empty() && canApply(waiting_.front())) {
            const Command next = waiting_.front();
            waiting_.pop_front();
            catchUp();  // the clock rule: the stage reaches the input's time before it applies
            apply(next);
            if (next.kind == Command::Kind::Tap || next.kind == Command::Kind::Key || next.kind == Command::Kind::Type)
                ++inputs_;
            continue;
        }
        const std::optional<Micros> wake = session_->nextChange();
        if (inputEnded_) {
            if (waiting_.empty() || !wake)
                return finish(kExitOk);
            signals_.sleepFor(std::chrono::milliseconds((*wake - elapsed() + 999) / 1000));
            continue;
        }
        std::optional<std::chrono::milliseconds> timeout;
        if (wake)
            timeout = std::chrono::milliseconds(std::max<Micros>(0, (*wake - elapsed() + 999) / 1000));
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
            say("A line of more than " + std::to_string(LineReader::kMostLineBytes >> 20) + " MiB is passed over.");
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
    const Screen screen = readScreen(stage());
    now.captions = captionLines(screen);
    if (now.held) {
        const Micros left = encounterFrom_ + scene::kEncounterMs * Micros{1000} - stage().now();
        const bool encounter = now.frame == scene::kEncounterFrame && left > 0;
        now.screen = encounter ? encounterLines(screen, left) : screenLines(withSeenWays(screen, now.frame));
        controls_ = screen.controls;
        fields_ = screen.fields;
    }
    return now;
}

void TextFrontend::printChanges()
{
    Telling telling = tell(told_, snapshot());
    for (const std::string& line : telling.lines)
        say(line);
    told_ = std::move(telling.told);
}

void TextFrontend::look()
{
    if (!scene().isHeld()) {
        say(kStillMoving);
        return;
    }
    // Told as if nothing had been: the whole screen, and what the services component shows.
    Telling telling = tell(ScreenSnapshot{}, snapshot());
    for (const std::string& line : telling.lines)
        say(line);
    told_ = std::move(telling.told);
}

Screen TextFrontend::withSeenWays(Screen screen, int frame) const
{
    for (ScreenControl& way : screen.controls) {
        const auto control = way.control.lock();
        if (control && seen_.leadsToSeen(frame, control->name()))
            way.caption += " (seen)";
    }
    return screen;
}

bool TextFrontend::dropsWhilePlaying(const Command& c) const
{
    return interactive_ && !scene().isHeld() && (c.kind == Command::Kind::Tap || c.kind == Command::Kind::Type);
}

bool TextFrontend::canApply(const Command& c) const
{
    switch (c.kind) {
    case Command::Kind::Tap:
    case Command::Kind::Type:
        return scene().isHeld();
    case Command::Kind::Key:
    case Command::Kind::Look:
        // A person at the terminal may stop the intro or the ending with Back, or ask to look
        // while it plays; prepared input meets the screens in turn, keys included.
        return interactive_ || scene().isHeld();
    case Command::Kind::Nothing:
    case Command::Kind::Help:
    case Command::Kind::Unknown:
        return true;
    }
    return true;
}

void TextFrontend::apply(const Command& c)
{
    switch (c.kind) {
    case Command::Kind::Nothing:
        break;
    case Command::Kind::Tap:
        tap(c.text);
        break;
    case Command::Kind::Key:
        key(c.key);
        break;
    case Command::Kind::Type:
        type(c.text);
        break;
    case Command::Kind::Look:
        look();
        break;
    case Command::Kind::Help:
        say(kHelp);
        break;
    case Command::Kind::Unknown:
        say("\"" + common::printable(c.text) +
            "\" is no command here. Type a number, back, menu, search, type TEXT, look or help.");
        break;
    }
}

void TextFrontend::tap(const std::string& digits)
{
    std::size_t number = 0;  // 0, no control's, when there are too many digits
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (session_->servicesHoldInput()) {
        const std::string prefix = std::to_string(number) + ". ";
        const auto choice = std::find_if(told_.services.begin(), told_.services.end(),
                                         [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
        if (choice == told_.services.end()) {
            say(kPickAChoice);
            return;
        }
        say("You pick " + choice->substr(prefix.size()) + ".");
        session_->choose(static_cast<int>(number), stage().now());
        return;
    }
    if (number < 1 || number > controls_.size()) {
        say("There is no " + common::printable(digits) + " on this screen.");
        return;
    }
    const ScreenControl& chosen = controls_[number - 1];
    const auto control = chosen.control.lock();
    if (!control || !control->isAttached()) {
        say("That is no longer on the screen.");
        return;
    }
    say("You tap " + chosen.caption + ".");
    session_->tap(control, stage().now());
    // The door's button, and the door still there: the code was refused.
    if (control->name() == scene::kDoorButton && scene().isHeld() && scene().frameNumber() == scene::kDoorFrame)
        say(kWrongCode);
}

void TextFrontend::key(engine::Key key)
{
    if (session_->key(key, stage().now()) == game::InputOutcome::Ignored)
        say(kPickAChoice);
}

void TextFrontend::type(const std::string& text)
{
    if (session_->servicesHoldInput()) {
        say(kPickAChoice);
        return;
    }
    for (const ScreenField& f : fields_) {
        const auto field = f.field.lock();
        if (field && field->isAttached()) {
            session_->setText(*field, text, stage().now());
            if (!engine::TextField::fits(text))
                say("Only the first " + std::to_string(engine::TextField::kMostCharacters) +
                    " characters were typed: a field holds no more.");
            return;
        }
    }
    say("There is no text field on this screen.");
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
