#include "frontends/script/script_driver.h"

#include "artwork/artwork_loader.h"
#include "common/printable.h"
#include "common/utf8.h"
#include "components/recording_component.h"
#include "frontends/exit_codes.h"
#include "frontends/last_resort.h"
#include "frontends/script/bridge_calls.h"
#include "frontends/script/script_arguments.h"
#include "frontends/script/script_audio.h"
#include "frontends/script/script_lines.h"
#include "game/key_names.h"
#include "game/play_session.h"
#include "game/scenery.h"
#include "game/screen_feedback.h"
#include "game/script_grammar.h"
#include "game/trace_writer.h"
#include "props/prop_table.h"
#include "services/extension_id.h"
#include "services/vantu_event.h"
#include "services/vantu_sdk.h"

#include <chrono>
#include <cmath>
#include <istream>
#include <limits>
#include <memory>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>

namespace script {

using frontends::kExitExpectFailed;
using frontends::kExitFailed;
using frontends::kExitOk;

namespace {

using game::ScriptError;
using Token = game::ScriptToken;
using Args = ScriptArgs;

// A day of game time: more than any script needs, little enough that a typo cannot hang the run.
constexpr std::chrono::seconds kDay = std::chrono::hours{24};
constexpr std::chrono::milliseconds kMostWait = kDay;
// Each `listen` adds one listener for the rest of the run; far more than any test needs.
constexpr std::size_t kMostListeners = 1000;

// A type apart from ScriptError, so that runLine can answer a failed expectation with exit code 1
// and a bad line with 2.
class ExpectFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown by a command's handler for arguments that do not take one of its forms: the line is
// then refused with the command's usage.
struct WrongForm {};

class ScriptDriver {
public:
    ScriptDriver(std::ostream& out, const DriverOptions& options);
    ~ScriptDriver();
    void run(const game::ScriptCommandLine& line);
    void flush() { out_.flush(); }
    // Completes the sound file, if there is one; throws std::runtime_error if it cannot.
    void finishAudio();
    void keepAudio();
    const engine::Stage& stage() const { return session_->stage(); }
    // What the last line did that the script should hear of though it went well (a text cut
    // to a field's limit), told once; empty when there is nothing.
    std::string takeNotice() { return std::exchange(notice_, {}); }

private:
    // What a command takes and which member runs it.
    struct Command {
        game::ScriptCommand command;
        std::size_t least, most;  // how many arguments
        std::string arguments;    // how they are written, after the command's word
        void (ScriptDriver::*run)(const Args&);
        std::string usage() const;
    };
    // Every command, in the order of game::ScriptCommand.
    static const std::vector<Command>& commands();

    void trace(const std::string& line) { trace_.line(line); }
    engine::Stage& stage() { return session_->stage(); }

    void tick(const Args& a);
    void wait(const Args& a);
    void click(const Args& a);
    void tap(const Args& a);
    void press(const Args& a);
    void release(const Args& a);
    void type(const Args& a);
    void insert(const Args& a);
    void erase(const Args& a);
    void key(const Args& a);
    void show(const Args& a);
    void hide(const Args& a);
    void status(const Args& a);
    void listen(const Args& a);
    void call(const Args& a);
    void component(const Args& a);
    void state(const Args& a);
    void shown(const Args& a);
    void expect(const Args& a);
    void locate(const Args& a);

    std::shared_ptr<engine::DisplayObject> shownControl(const Token& name);
    std::shared_ptr<engine::TextField> shownField(const Token& name);
    void setFieldText(engine::TextField& field, const std::string& text);
    // Refuses a step that would take the game past the script's game-time limit, if it has one.
    void checkGameTime(engine::Micros until);

    std::ostream& out_;
    std::chrono::milliseconds gameTimeLimit_;  // 0: none
    game::TraceWriter trace_;
    std::shared_ptr<components::RecordingComponent> recording_;
    std::unique_ptr<ScriptAudio> audio_;  // before the game, which enters frame 1 as it starts
    std::unique_ptr<game::PlaySession> session_;
    std::vector<std::pair<std::string, engine::ListenerPtr>> listeners_;
    std::string notice_;
};

ScriptDriver::ScriptDriver(std::ostream& out, const DriverOptions& options)
    : out_(out), gameTimeLimit_(options.gameTimeLimit),
      trace_([this](const std::string& line) { out_ << line << '\n'; }),
      recording_(std::make_shared<components::RecordingComponent>())
{
    game::GameOptions gameOptions;
    gameOptions.artworkPath = options.artworkPath;
    gameOptions.artwork = options.artwork;
    gameOptions.hidden = options.hidden;
    if (options.services)
        gameOptions.services = recording_;
    gameOptions.trace = &trace_;
    if (!options.audioPath.empty())
        audio_ = std::make_unique<ScriptAudio>(options.audioPath, options.sound);
    if (audio_ || options.feedback) {
        // Frame 1 is entered while the game is being made, at time 0.
        gameOptions.sceneEntered = [this, feedback = options.feedback](int frame) {
            if (audio_)
                audio_->frameEntered(frame, session_ ? stage().now() : engine::Micros{0});
            if (feedback)
                feedback->sceneEntered(frame);
        };
    }
    session_ = std::make_unique<game::PlaySession>(gameOptions);
    if (options.feedback)
        options.feedback->watch(stage());
    if (audio_) {
        stage().observeRoutesDone([this](const engine::DisplayObject& target, bool isClick) {
            audio_->controlRouted(target.name(), isClick, stage().now());
        });
    }
}

void ScriptDriver::finishAudio()
{
    // The sound ends at the present game time, not at the end of whatever is still sounding.
    if (audio_)
        audio_->finish(stage().now());
}

void ScriptDriver::keepAudio()
{
    if (audio_)
        audio_->keep();
}

// The bridge's listeners are class-wide and would outlive this driver, while each one holds a
// `this` that is about to go. They are removed while the trace they write to still exists.
ScriptDriver::~ScriptDriver()
{
    for (const auto& [type, listener] : listeners_)
        services::VantuSDK::removeEventListener(type, listener);
}

const std::vector<ScriptDriver::Command>& ScriptDriver::commands()
{
    using game::ScriptCommand;
    constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();
    static const std::vector<Command> table = [] {
        std::vector<Command> rows{
            {ScriptCommand::Tick, 0, 1, "[N]", &ScriptDriver::tick},
            {ScriptCommand::Wait, 1, 1, "MS", &ScriptDriver::wait},
            {ScriptCommand::Click, 1, 1, "NAME", &ScriptDriver::click},
            {ScriptCommand::Tap, 2, 2, "X Y", &ScriptDriver::tap},
            {ScriptCommand::Press, 1, 1, "NAME", &ScriptDriver::press},
            {ScriptCommand::Release, 0, 1, "[NAME]", &ScriptDriver::release},
            {ScriptCommand::Type, 2, 2, "NAME TEXT", &ScriptDriver::type},
            {ScriptCommand::Insert, 2, 2, "NAME TEXT", &ScriptDriver::insert},
            {ScriptCommand::Delete, 2, 2, "NAME N", &ScriptDriver::erase},
            {ScriptCommand::Key, 1, 1, keyWords("|", "|"), &ScriptDriver::key},
            {ScriptCommand::Show, 0, 0, "", &ScriptDriver::show},
            {ScriptCommand::Hide, 0, 0, "", &ScriptDriver::hide},
            {ScriptCommand::Status, 2, 2, "CODE LEVEL", &ScriptDriver::status},
            {ScriptCommand::Listen, 1, 1, "TYPE", &ScriptDriver::listen},
            {ScriptCommand::Call, 1, kAny, "OP ARG...", &ScriptDriver::call},
            {ScriptCommand::Component, 1, 3, "absent|present|answer FN VALUE|refuse FN", &ScriptDriver::component},
            {ScriptCommand::State, 0, 1, "[NAME]", &ScriptDriver::state},
            {ScriptCommand::Shown, 0, 0, "", &ScriptDriver::shown},
            {ScriptCommand::Expect, 3, 3, "frame N held|playing", &ScriptDriver::expect},
            {ScriptCommand::Locate, 1, 1, "NAME", &ScriptDriver::locate},
        };
        // run() finds a command's row by its number.
        bool inOrder = rows.size() == game::kScriptCommandWords.size();
        for (std::size_t i = 0; i < rows.size(); ++i)
            inOrder = inOrder && static_cast<std::size_t>(rows[i].command) == i;
        if (!inOrder)
            throw std::logic_error("the driver's commands are not those of the script grammar, in its order");
        return rows;
    }();
    return table;
}

std::string ScriptDriver::Command::usage() const
{
    const std::string word(game::scriptCommandWord(command));
    return arguments.empty() ? word : word + " " + arguments;
}

void ScriptDriver::run(const game::ScriptCommandLine& line)
{
    const Command& command = commands()[static_cast<std::size_t>(line.command)];
    try {
        if (line.args.size() < command.least || line.args.size() > command.most)
            throw WrongForm{};
        (this->*command.run)(line.args);
    } catch (const WrongForm&) {
        throw ScriptError("usage: " + command.usage());
    }
    // What a command that is no input caused (`status`, `call`) reaches the game before the
    // next one; inputs deliver their own through the play session.
    stage().deliverReports();
}

std::shared_ptr<engine::DisplayObject> ScriptDriver::shownControl(const Token& name)
{
    auto control = stage().findShown(name.value);
    if (!control)
        throw ScriptError("no control named \"" + common::printable(name.value) + "\" is shown");
    return control;
}

void ScriptDriver::tick(const Args& a)
{
    const std::int64_t mostTicks = kDay.count() * stage().artwork().ticksPerSecond;
    const auto count = a.empty() ? 1
                                 : parseWhole(a[0], "N", 0, mostTicks,
                                              "between 0 and " + std::to_string(mostTicks) + " (a day of ticks)");
    checkGameTime(stage().timeAfterTicks(count));
    stage().runTicks(static_cast<int>(count));
}

void ScriptDriver::wait(const Args& a)
{
    static const std::string range = "between 0 and " + std::to_string(kMostWait.count()) + " (a day)";
    const std::chrono::milliseconds length{parseWhole(a[0], "MS", 0, kMostWait.count(), range)};
    checkGameTime(stage().now() + length);
    stage().advanceTo(stage().now() + length);
}

void ScriptDriver::checkGameTime(engine::Micros until)
{
    if (gameTimeLimit_ > std::chrono::milliseconds{0} && until > gameTimeLimit_)
        throw ScriptError("this run lets at most " + std::to_string(gameTimeLimit_.count()) + " ms of game time pass");
    // Refused before any of it is written: the file could not hold its sound.
    if (audio_ && until > ScriptAudio::longest())
        throw ScriptError(
            "with --audio at most " +
            std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(ScriptAudio::longest()).count()) +
            " ms of game time can pass, what a WAV file holds");
}

void ScriptDriver::click(const Args& a) { session_->tap(shownControl(a[0]), stage().now()); }

void ScriptDriver::tap(const Args& a)
{
    // A finger that goes down and lifts at a canvas point, on the window's road through the
    // play session: the services component's own taps first (the recording component has
    // none), then the control under the point, scenery taking no touch.
    const double x = parseInt32(a[0], "X");
    const double y = parseInt32(a[1], "Y");
    session_->pointerDown(x, y, stage().now());
    session_->pointerUp(x, y, stage().now());
}

void ScriptDriver::press(const Args& a) { session_->press(*shownControl(a[0]), stage().now()); }

void ScriptDriver::release(const Args& a)
{
    session_->release(a.empty() ? nullptr : shownControl(a[0]).get(), stage().now());
}

std::shared_ptr<engine::TextField> ScriptDriver::shownField(const Token& name)
{
    auto field = std::dynamic_pointer_cast<engine::TextField>(shownControl(name));
    if (!field)
        throw ScriptError("\"" + common::printable(name.value) + "\" is not a text field");
    return field;
}

void ScriptDriver::setFieldText(engine::TextField& field, const std::string& text)
{
    if (!engine::TextField::fits(text))
        notice_ = "the text was cut to its first " + std::to_string(engine::TextField::kMostCharacters) +
                  " characters, as many as a field holds";
    session_->setText(field, text, stage().now());
}

void ScriptDriver::type(const Args& a)
{
    auto field = shownField(a[0]);
    if (!a[1].isText)
        throw ScriptError("the text to type must be a TEXT (a JSON string literal)");
    setFieldText(*field, a[1].value);
}

void ScriptDriver::insert(const Args& a)
{
    auto field = shownField(a[0]);
    if (!a[1].isText)
        throw ScriptError("the text to insert must be a TEXT (a JSON string literal)");
    // Put on the end as it is: what a field drops from typing was dropped before it was recorded.
    setFieldText(*field, field->text() + a[1].value);
}

void ScriptDriver::erase(const Args& a)
{
    auto field = shownField(a[0]);
    static const std::string range = "between 0 and " + std::to_string(engine::TextField::kMostCharacters);
    auto count = parseWhole(a[1], "N", 0, engine::TextField::kMostCharacters, range);
    std::string text = field->text();
    std::size_t end = text.size();
    for (; count > 0 && end > 0; --count)
        end = common::utf8::characterStart(text, end - 1);
    text.resize(end);
    session_->setText(*field, text, stage().now());
}

void ScriptDriver::key(const Args& a)
{
    const auto key = game::keyOfWord(plainWord(a, 0, "the key"));
    if (!key)
        throw ScriptError("unknown key \"" + common::printable(a[0].value) + "\" (" + keyWords(", ", " or ") + ")");
    session_->key(*key, stage().now());
}

void ScriptDriver::show(const Args&) { stage().attach(session_->scene()); }

void ScriptDriver::hide(const Args&) { stage().detach(session_->scene()); }

void ScriptDriver::status(const Args& a)
{
    if (!a[0].isText || !a[1].isText)
        throw ScriptError("CODE and LEVEL must be TEXTs (JSON string literals)");
    recording_->report(a[0].value, a[1].value);
}

void ScriptDriver::listen(const Args& a)
{
    if (listeners_.size() >= kMostListeners)
        throw ScriptError("at most " + std::to_string(kMostListeners) + " listeners");
    const std::string type = a[0].value;
    auto listener = engine::makeListener(
        [this, type](engine::Event& e) { trace_.event(e.type(), static_cast<const services::VantuEvent&>(e).data); });
    services::VantuSDK::addEventListener(type, listener);
    listeners_.emplace_back(type, listener);
}

void ScriptDriver::call(const Args& a)
{
    const BridgeCall* op = findBridgeCall(plainWord(a, 0, "OP"));
    if (!op)
        throw ScriptError("unknown operation \"" + common::printable(a[0].value) + "\"");
    if (auto answer = op->invoke(parseBridgeArgs(*op, {a.begin() + 1, a.end()})))
        trace_.answer(*answer);
}

void ScriptDriver::component(const Args& a)
{
    const std::string& what = plainWord(a, 0, "the component command");
    auto& extensions = stage().extensions();
    if (what == "absent" && a.size() == 1) {
        extensions.unregisterComponent(services::kExtensionId);
    } else if (what == "present" && a.size() == 1) {
        extensions.registerComponent(services::kExtensionId, recording_);
    } else if (what == "answer" && a.size() == 3) {
        recording_->answer(nativeFunction(a, 1), parseWireValue(a[2]));
    } else if (what == "refuse" && a.size() == 2) {
        recording_->refuse(nativeFunction(a, 1));
    } else {
        throw WrongForm{};
    }
}

void ScriptDriver::state(const Args& a)
{
    auto describe = [](const engine::Timeline& t) {
        return std::to_string(t.frameNumber()) + (t.isHeld() ? " held" : " playing");
    };
    if (a.empty()) {
        trace("state " + describe(session_->scene()));
        return;
    }
    const props::PropRow* prop = props::findPropByButton(a[0].value);
    if (!prop)
        throw ScriptError("\"" + common::printable(a[0].value) + "\" is not the button of a prop");
    for (const engine::DisplayObject* object : stage().shownObjects()) {
        const engine::Timeline* timeline = object->asTimeline();
        if (timeline && timeline->symbol().name == prop->className) {
            trace("state " + a[0].value + " " + describe(*timeline));
            return;
        }
    }
    throw ScriptError("the prop of \"" + a[0].value + "\" is not shown");
}

void ScriptDriver::shown(const Args&)
{
    std::string line = "shown";
    for (const engine::DisplayObject* object : stage().shownObjects()) {
        if (object->placement() && !game::isScenery(*object))
            line += " " + object->name();
    }
    trace(line);
}

void ScriptDriver::expect(const Args& a)
{
    if (plainWord(a, 0, "expect's subject") != "frame")
        throw WrongForm{};
    const int frame = parseInt32(a[1], "N");
    const std::string& mode = plainWord(a, 2, "the mode");
    if (mode != "held" && mode != "playing")
        throw WrongForm{};
    const engine::Timeline& scene = session_->scene();
    const bool held = mode == "held";
    if (scene.frameNumber() != frame || scene.isHeld() != held) {
        throw ExpectFailed("expected frame " + std::to_string(frame) + " " + mode + ", found frame " +
                           std::to_string(scene.frameNumber()) + (scene.isHeld() ? " held" : " playing"));
    }
}

void ScriptDriver::locate(const Args& a)
{
    const artwork::Rect r = stage().shownRect(*shownControl(a[0]));
    auto px = [](double v) { return std::to_string(std::lround(v)); };
    trace("locate " + a[0].value + " " + px(r.x) + " " + px(r.y) + " " + px(r.w) + " " + px(r.h));
}

struct LineOutcome {
    int exitCode = kExitOk;
    std::string message;  // what went wrong, when something did, or the line's notice
};

// Turns the two expected kinds of failure into an exit code and a message. Other exceptions pass
// through, so they end the run even with keepGoing set.
LineOutcome runLine(ScriptDriver& driver, const std::string& line)
{
    try {
        if (const auto command = game::parseScriptLine(line))  // none: blank or a comment
            driver.run(*command);
        // Taking the notice also clears it, so the next line does not repeat it.
        return {kExitOk, driver.takeNotice()};
    } catch (const ScriptError& e) {
        return {kExitFailed, e.what()};
    } catch (const ExpectFailed& e) {
        return {kExitExpectFailed, e.what()};
    }
}

// A bad line stops the script, or at the terminal is reported and passed over. A script that
// cannot be read stops it in any case: what was not read cannot be passed over.
int runEachLine(ScriptDriver& driver, std::istream& in, std::ostream& out, std::ostream& err,
                const DriverOptions& options)
{
    // A trace that cannot be written would make a run look complete that is not.
    const auto traceLost = [&] {
        driver.flush();
        if (out)
            return false;
        err << "cannot write the trace\n";
        return true;
    };
    if (traceLost())
        return kExitFailed;

    int exitCode = kExitOk;
    ScriptLines lines(in);
    for (std::string line;;) {
        const ScriptLines::Read read = lines.next(line);
        if (read == ScriptLines::Read::End)
            return exitCode;
        if (read == ScriptLines::Read::Failed) {
            err << "script line " << lines.number() + 1 << ": cannot read the script: " << lines.failure() << '\n';
            return kExitFailed;
        }
        const LineOutcome outcome =
            read == ScriptLines::Read::TooLong
                ? LineOutcome{kExitFailed, "longer than " + std::to_string(game::kMaxScriptLineBytes >> 20) + " MiB"}
                : runLine(driver, line);
        if (traceLost())
            return kExitFailed;
        if (outcome.exitCode != kExitOk || !outcome.message.empty())
            err << "script line " << lines.number() << ": " << outcome.message << '\n';
        if (outcome.exitCode == kExitOk)
            continue;
        if (!options.keepGoing)
            return outcome.exitCode;
        if (exitCode == kExitOk)
            exitCode = outcome.exitCode;
        if (read == ScriptLines::Read::TooLong)
            lines.skipRestOfLine();
    }
}

int runLines(std::istream& in, std::ostream& out, std::ostream& err, const DriverOptions& options)
{
    std::unique_ptr<ScriptDriver> driver;
    try {
        driver = std::make_unique<ScriptDriver>(out, options);
    } catch (const artwork::ArtworkError& e) {
        out.flush();
        err << e.what() << '\n';
        return kExitFailed;
    }
    const int exitCode = runEachLine(*driver, in, out, err, options);
    // A run that failed leaves no picture and no sound, and an earlier one as it was; a failed
    // expect still does, as they show what the script found.
    if (exitCode == kExitFailed)
        return exitCode;
    // A sound file or a picture that cannot be completed ends the run as any other failure of a
    // front end does.
    driver->finishAudio();
    if (options.atEnd)
        options.atEnd(std::as_const(*driver).stage());
    driver->keepAudio();
    return exitCode;
}

}  // namespace

int runScript(std::istream& in, std::ostream& out, std::ostream& err, const DriverOptions& options)
{
    // What runLines lets through, such as a sound file that cannot be completed, becomes one line
    // on err and exit code 2.
    return frontends::runAsFrontEnd(out, err, [&] { return runLines(in, out, err, options); });
}

}  // namespace script
