/*
 * Drives a play session with one weighted random event at a time. step() draws a row of table(),
 * calls the method in it and then has the stage deliver the reports still waiting. Every draw
 * comes from the one generator random_, so an added, dropped or reordered draw can change all
 * later events for the same seed. Some events find nothing to act on, such as a press with no
 * control shown; they send nothing, though step() still answers their kind. Listeners go onto a
 * bridge that outlives the player, so the destructor has to take them off again.
 */
#include "support/random_player.h"

#include "engine/keys.h"
#include "frontends/script/bridge_calls.h"
#include "scene/location_table.h"
#include "scene/story_frames.h"
#include "services/extension_id.h"
#include "services/native_functions.h"
#include "services/vantu_event.h"
#include "services/vantu_sdk.h"

#include <array>
#include <chrono>
#include <limits>
#include <utility>

namespace random_play {

namespace {

using services::VantuEvent;
using services::VantuSDK;

constexpr std::size_t kMostTextBytes = 1u << 20;

// Every key but Back, which key() presses on its own.
constexpr std::array kOtherKeys{engine::Key::Menu, engine::Key::Search, engine::Key::Enter, engine::Key::Other};

// The codes that become events; reports also carry random codes, which the bridge ignores.
constexpr std::array<std::string_view, 9> kEventCodes{
    VantuEvent::ON_FREE_COIN_RECEIVED, VantuEvent::ON_AD_SHOW,        VantuEvent::ON_AD_HIDE,
    VantuEvent::ON_AD_FAILED,          VantuEvent::ON_AD_CLICK,       VantuEvent::ON_BILLING_TIMEOUT,
    VantuEvent::ON_BILLING_SUCCESS,    VantuEvent::ON_BILLING_FAILED, VantuEvent::ON_BILLING_CANCEL};

// Native functions whose answers the bridge reads, and one it only calls.
constexpr std::array kAnsweredFunctions{services::native_functions::IS_HAS_MORE,
                                        services::native_functions::GET_MORE_URL,
                                        services::native_functions::HAS_FREE_COIN,
                                        services::native_functions::IS_MUSIC_ON, services::native_functions::SHOW_AD};

// A small pool lets an addition meet a listener that is already registered, and a removal find one
// that is.
constexpr std::size_t kListenerPool = 12;

}  // namespace

const std::vector<RandomPlayer::Kind>& RandomPlayer::table()
{
    // The weights are shares of their sum, 101 here, not percentages: a click comes about 20 times
    // in 101 steps and a jump once. A new, moved or reweighted row changes what a given seed
    // plays.
    static const std::vector<Kind> kinds{
        {"press", 14, &RandomPlayer::press},
        {"release", 12, &RandomPlayer::release},
        {"click", 20, &RandomPlayer::click},
        {"key", 6, &RandomPlayer::key},
        {"type", 6, &RandomPlayer::type},
        {"tick", 14, &RandomPlayer::tick},
        {"wait", 8, &RandomPlayer::wait},
        {"status", 5, &RandomPlayer::status},
        {"call", 6, &RandomPlayer::callBridge},
        {"listen", 3, &RandomPlayer::changeListeners},
        {"component", 2, &RandomPlayer::componentComesOrGoes},
        {"answer", 2, &RandomPlayer::componentAnswers},
        {"show", 2, &RandomPlayer::showOrHide},
        {"jump", 1, &RandomPlayer::jump},
    };
    return kinds;
}

const std::vector<std::string_view>& RandomPlayer::kinds()
{
    // Built on the first call, in the order of table(). The views point at string literals, so
    // they stay valid for the whole program.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const Kind& kind : table())
            out.push_back(kind.name);
        return out;
    }();
    return names;
}

// The session is held by reference and has to outlive the steps. pick_ takes its weights in
// table() order, which makes the number it draws an index into that table.
RandomPlayer::RandomPlayer(game::PlaySession& session, std::uint64_t seed)
    : session_(session), random_(seed), pick_([] {
          std::vector<int> weights;
          for (const Kind& kind : table())
              weights.push_back(kind.weight);
          return std::discrete_distribution<std::size_t>(weights.begin(), weights.end());
      }()),
      component_(std::make_shared<components::RecordingComponent>())
{
    // componentPresent_ starts as true to match this registration, and componentComesOrGoes()
    // relies on the two agreeing.
    session_.stage().extensions().registerComponent(services::kExtensionId, component_);
    // Each listener holds this player's address and counts whatever event reaches it. None is on
    // the bridge until changeListeners() picks it.
    for (std::size_t i = 0; i < kListenerPool; ++i)
        listeners_.push_back(engine::makeListener([this](engine::Event&) { ++eventsHeard_; }));
    for (const auto& record : scene::storyHeldFrames())
        storyFrames_.push_back(record.frame);
    for (const auto& record : scene::locationTable())
        locationFrames_.push_back(record.frame);
}

RandomPlayer::~RandomPlayer()
{
    // The bridge is class-wide and outlives this player, whose listeners count into it.
    for (const auto& listener : listeners_) {
        // No record is kept of what changeListeners() registered, so each listener is removed
        // under all nine codes and both capture values, 216 removals in all. One left behind would
        // later count into a destroyed player.
        for (const std::string_view code : kEventCodes) {
            for (const bool capture : {false, true})
                VantuSDK::removeEventListener(std::string(code), listener, capture);
        }
    }
}

std::string_view RandomPlayer::step()
{
    const Kind& kind = table()[pick_(random_)];
    (this->*kind.send)();
    // Inputs hand over the reports they caused themselves; what else made some (a status
    // report, a call) hands them over here, as the script driver does after such a line.
    session_.stage().deliverReports();
    return kind.name;
}

// The bounds are inclusive, so the result runs from 0 to n - 1 and n has to be at least 1.
// chance(30) holds for the 30 values 0 to 29 of below(100).
int RandomPlayer::below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

// Picks evenly among the shown objects that have a placement, and answers null when there are
// none. The list holds plain pointers; the chosen object is handed out as an owning pointer, so it
// stays alive for the caller even if the event takes it off the stage.
std::shared_ptr<engine::DisplayObject> RandomPlayer::shownControl()
{
    std::vector<engine::DisplayObject*> controls;
    for (engine::DisplayObject* object : session_.stage().shownObjects()) {
        if (object->placement())
            controls.push_back(object);
    }
    if (controls.empty())
        return nullptr;
    return controls[static_cast<std::size_t>(below(static_cast<int>(controls.size())))]->shared_from_this();
}

// An extent of 400 gives coordinates from -20 up to 420.
double RandomPlayer::randomCoordinate(double extent)
{
    // A little beyond the canvas on either side too, as a finger at the edge of the screen.
    return std::uniform_real_distribution<double>(-0.05 * extent, 1.05 * extent)(random_);
}

std::string RandomPlayer::randomBytes(std::size_t length)
{
    // One draw fills eight bytes, lowest first, so 1 MiB takes 131072 draws. A length of 10 takes
    // two draws and uses two bytes of the second; a length of 0 takes none. Zero bytes and broken
    // UTF-8 can both come up.
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; i += 8) {
        std::uint64_t word = random_();
        for (std::size_t k = i; k < length && k < i + 8; ++k, word >>= 8)
            bytes[k] = static_cast<char>(word & 0xFF);
    }
    return bytes;
}

std::string RandomPlayer::randomText()
{
    // One roll picks the upper limit: 0 to 9 give the door code, 10 to 69 at most 16 bytes, 70 to
    // 89 at most 1024, 90 to 98 at most 64 KiB and 99 at most 1 MiB. The checks below go from the
    // highest threshold down, so their order matters. The length is then drawn evenly from 0 to
    // the limit, the empty text included.
    const int roll = below(100);
    if (roll < 10)
        return std::string(scene::kDoorCode);  // so that the door opens now and then
    std::size_t most = 16;
    if (roll >= 99)
        most = kMostTextBytes;
    else if (roll >= 90)
        most = 64 * 1024;
    else if (roll >= 70)
        most = 1024;
    return randomBytes(static_cast<std::size_t>(std::uniform_int_distribution<std::size_t>(0, most)(random_)));
}

// From 0 to 32 bytes, so about one in 33 is empty.
std::string RandomPlayer::shortText() { return randomBytes(static_cast<std::size_t>(below(33))); }

std::int32_t RandomPlayer::randomInt()
{
    // Half the numbers lie between -1000 and 999, because an even draw over the whole 32-bit range
    // would hardly ever give a small one.
    if (chance(50))
        return below(2000) - 1000;
    return std::uniform_int_distribution<std::int32_t>(std::numeric_limits<std::int32_t>::min(),
                                                       std::numeric_limits<std::int32_t>::max())(random_);
}

RandomPlayer::Point RandomPlayer::randomPoint()
{
    const auto& artwork = session_.stage().artwork();
    return {randomCoordinate(artwork.canvasWidth), randomCoordinate(artwork.canvasHeight)};
}

void RandomPlayer::press()
{
    // Six in ten aim at a control. When none is shown the step ends there and does not fall back
    // to a point.
    if (chance(60)) {
        if (auto control = shownControl())
            session_.press(*control, now());
        return;
    }
    const Point at = randomPoint();
    session_.pointerDown(at.x, at.y, now());
}

void RandomPlayer::release()
{
    // A release needs no press before it, so the session also gets releases that match nothing
    // held down.
    const int roll = below(4);
    if (roll < 2) {
        // With no control shown this is null, and the call becomes the same as the one for roll 3.
        const auto control = shownControl();
        session_.release(control.get(), now());
    } else if (roll == 2) {
        const Point at = randomPoint();
        session_.pointerUp(at.x, at.y, now());
    } else {
        session_.release(nullptr, now());
    }
}

void RandomPlayer::click()
{
    if (chance(70)) {
        if (auto control = shownControl())
            session_.tap(control, now());
        return;
    }
    // A finger that lifts where it went down.
    const Point at = randomPoint();
    session_.pointerDown(at.x, at.y, now());
    session_.pointerUp(at.x, at.y, now());
}

void RandomPlayer::key()
{
    // Back sends the player to the title: pressed as often as the others, it would keep every
    // run near the start.
    session_.key(chance(10) ? engine::Key::Back
                            : kOtherKeys[static_cast<std::size_t>(below(static_cast<int>(kOtherKeys.size())))],
                 now());
}

void RandomPlayer::type()
{
    // The focused field comes first, and otherwise the door's field if it is on screen. `shown`
    // keeps that field alive until setText() returns. With neither, the cast of a null pointer
    // gives null and nothing is typed.
    engine::TextField* field = session_.stage().focusedField();
    std::shared_ptr<engine::DisplayObject> shown;
    if (!field) {
        shown = session_.stage().findShown(scene::kDoorField);
        field = dynamic_cast<engine::TextField*>(shown.get());
    }
    if (field)
        session_.setText(*field, randomText(), now());
}

void RandomPlayer::tick() { session_.stage().runTicks(1 + below(96)); }

void RandomPlayer::wait()
{
    // Now and then exactly the encounter's three seconds, to land on the timer's own time.
    const std::chrono::milliseconds length =
        chance(20) ? scene::kEncounterTime : std::chrono::milliseconds{below(4001)};
    session_.advanceTo(now() + length);
}

void RandomPlayer::status()
{
    // The 9 is the size of kEventCodes written out, here and in changeListeners(), so both change
    // with that array. The report goes out from component_ even while it is unregistered.
    const std::string code = chance(70) ? std::string(kEventCodes[static_cast<std::size_t>(below(9))]) : shortText();
    component_->report(code, shortText());
}

void RandomPlayer::callBridge()
{
    const auto& calls = script::bridgeCalls();
    const script::BridgeCall& call = calls[static_cast<std::size_t>(below(static_cast<int>(calls.size())))];
    // Gets one argument for each entry of call.args, in the same order, so that the operation
    // receives the kinds it lists.
    engine::WireArgs args;
    for (const services::WireKind kind : call.args) {
        switch (kind) {
        case services::WireKind::Int:
            args.emplace_back(randomInt());
            break;
        case services::WireKind::Text:
            args.emplace_back(chance(10) ? engine::Text() : engine::Text(shortText()));
            break;
        case services::WireKind::Flag:
            args.emplace_back(chance(50));
            break;
        }
    }
    call.invoke(args);
}

void RandomPlayer::changeListeners()
{
    // The listener, code and capture flag are drawn before the choice to add or remove, so a
    // removal may name a combination that was never added. The added listener's priority runs from
    // -3 to 3.
    const auto& listener = listeners_[static_cast<std::size_t>(below(static_cast<int>(listeners_.size())))];
    const std::string type(kEventCodes[static_cast<std::size_t>(below(9))]);
    const bool capture = chance(30);
    if (chance(60))
        VantuSDK::addEventListener(type, listener, capture, below(7) - 3, chance(40));
    else
        VantuSDK::removeEventListener(type, listener, capture);
}

void RandomPlayer::componentComesOrGoes()
{
    auto& extensions = session_.stage().extensions();
    // component_ is kept while it is unregistered. Three times in four the same object returns,
    // with the answers set on it in the meantime; otherwise a new one without them is registered.
    if (componentPresent_) {
        extensions.unregisterComponent(services::kExtensionId);
    } else {
        if (chance(25))
            component_ = std::make_shared<components::RecordingComponent>();  // a new one takes its place
        extensions.registerComponent(services::kExtensionId, component_);
    }
    componentPresent_ = !componentPresent_;
}

void RandomPlayer::componentAnswers()
{
    const std::string function(
        kAnsweredFunctions[static_cast<std::size_t>(below(static_cast<int>(kAnsweredFunctions.size())))]);
    // The four outcomes are equally likely and ignore which function was drawn, so a function may
    // be given a flag, a text or a number, whichever its caller expects.
    const int roll = below(4);
    if (roll == 0)
        component_->refuse(function);
    else if (roll == 1)
        component_->answer(function, chance(50));
    else if (roll == 2)
        component_->answer(function, engine::Text(shortText()));
    else
        component_->answer(function, randomInt());
}

void RandomPlayer::jump()
{
    // Half the jumps to the few screens of the story (the door and the encounter among them),
    // half to any of the many locations.
    const auto& frames = chance(50) ? storyFrames_ : locationFrames_;
    // Both frame lists have to be non-empty, as below() cannot draw from 0 choices.
    session_.scene().holdAt(frames[static_cast<std::size_t>(below(static_cast<int>(frames.size())))]);
}

void RandomPlayer::showOrHide()
{
    engine::Stage& stage = session_.stage();
    // The stage is asked for the present state, so this stays a true toggle even if something else
    // attached or detached the scene.
    if (stage.isAttachedRoot(session_.scene()))
        stage.detach(session_.scene());
    else
        stage.attach(session_.scene());
}

}  // namespace random_play
