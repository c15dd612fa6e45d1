/*
 * Stands in for the native services on the desktop: call() finds a function's row by name and
 * arguments, and the member in that row shows something, notes the call or answers it. What is
 * shown lives in three places: the banner's place, a stack of modals whose last one takes the
 * input, and a queue of notices that follow one another by the clock. Pointer, keys and numbered
 * choices all end in pick() or close(), which change the stack and report what became of an
 * advert. overlays(), nextChange() and describe() only read this state.
 */
#include "components/desktop_component.h"

#include "components/desktop_layout.h"
#include "components/wire_format.h"
#include "services/native_functions.h"
#include "services/native_signatures.h"
#include "services/vantu_event.h"
#include "services/vantu_sdk.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <map>
#include <stdexcept>
#include <utility>
#include <variant>

namespace components {

using engine::Answer;
using engine::Micros;
using engine::Text;
using engine::WireArgs;
using engine::WireValue;
using services::VantuEvent;
using services::VantuSDK;
namespace fn = services::native_functions;
namespace layout = desktop_layout;

// One row of the dispatch table: a signature and the member that runs it. The member gets the call
// already formatted for its notes, and arguments that the signature has accepted.
struct DesktopComponent::Function {
    const services::NativeSignature* signature;
    Answer (DesktopComponent::*run)(const std::string& asked, const WireArgs& args);
};

namespace {

// The level that goes with the advert's reports.
constexpr const char* kAdvertLevel = "fullscreen";

constexpr std::string_view kQuitTitle = "Leave the game?";
// pick() goes by position: the first choice is the one that leaves the game.
const std::vector<std::string> kQuitChoices = {"Yes", "No"};
// Here too the position counts: the first closes the advert, the other is reported as a click.
const std::vector<std::string> kAdvertChoices = {"Close", "Open the advert"};
constexpr std::string_view kAlertFallbackButton = "OK";
// The choices that leave things as they were, where keys start: Enter at once does no harm.
constexpr std::array<std::string_view, 3> kSafeChoices = {"no", "cancel", "close"};

// Compares whole words whatever their case: "No" is safe, "Not now" is not, since the lengths must
// agree too. Only the choice is lowered, so the entries of kSafeChoices must be in lower case.
bool isSafe(std::string_view choice)
{
    return std::any_of(kSafeChoices.begin(), kSafeChoices.end(), [choice](std::string_view safe) {
        return std::equal(choice.begin(), choice.end(), safe.begin(), safe.end(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    });
}

// Row by row from the top, so that a place less kFirstPlace is the index of its name.
constexpr std::array<std::string_view, 9> kPlaceNames = {"top left",    "top centre",    "top right",
                                                         "middle left", "centre",        "middle right",
                                                         "bottom left", "bottom centre", "bottom right"};

// These three do not check the type themselves: std::get throws on a mismatch, and they count on
// call() having matched the arguments to the signature first.
std::int32_t intAt(const WireArgs& args, std::size_t i) { return std::get<std::int32_t>(args[i]); }
const Text& textAt(const WireArgs& args, std::size_t i) { return std::get<Text>(args[i]); }
bool flagAt(const WireArgs& args, std::size_t i) { return std::get<bool>(args[i]); }

}  // namespace

const std::vector<DesktopComponent::Function>& DesktopComponent::functions()
{
    // What the desktop services do something for; every other function only notes that it was
    // called, and a query answers as when nothing is there to ask (false, no text).
    using Run = Answer (DesktopComponent::*)(const std::string&, const WireArgs&);
    // A function gets work of its own by an entry here; without one, the kind of answer in its
    // signature decides which of the three default members runs.
    static const std::map<std::string_view, Run> kOwnWork = {
        {fn::SHOW_AD, &DesktopComponent::showAd},
        {fn::HIDE_AD, &DesktopComponent::hideAd},
        {fn::CLOSE_BANNER, &DesktopComponent::closeBanner},
        {fn::ON_QUIT, &DesktopComponent::onQuit},
        {fn::IS_MUSIC_ON, &DesktopComponent::isMusicOn},
        {fn::TOAST, &DesktopComponent::toast},
        {fn::SHOW_ALERT_DIALOG, &DesktopComponent::alertDialog},
    };
    // Built once, at the first call. The rows keep pointers to the signatures, so the list they
    // come from must stay where it is as long as the table is used.
    static const std::vector<Function> table = [] {
        std::vector<Function> rows;
        for (const services::NativeSignature& signature : services::nativeSignatures()) {
            const auto own = kOwnWork.find(signature.function);
            Run run = &DesktopComponent::noteOnly;
            if (own != kOwnWork.end())
                run = own->second;
            else if (signature.answer == services::AnswerKind::Flag)
                run = &DesktopComponent::answerNo;
            else if (signature.answer == services::AnswerKind::Text)
                run = &DesktopComponent::answerNoText;
            rows.push_back({&signature, run});
        }
        return rows;
    }();
    return table;
}

DesktopComponent::DesktopComponent(Notes notes, Adverts adverts) : notes_(std::move(notes)), adverts_(adverts) {}

Micros DesktopComponent::clockTime() const
{
    // Once the clock is gone the time reads as zero, rather than the call failing.
    const auto clock = clock_.lock();
    return clock ? (*clock)() : Micros{0};
}

Answer DesktopComponent::call(const std::string& function, const WireArgs& args)
{
    // Tells the two failures apart: a name with no row at all is refused as unknown, while a known
    // name whose arguments fit none of its rows is an invalid argument. The search goes on after a
    // mismatch, so a name may have several signatures.
    bool known = false;
    for (const Function& row : functions()) {
        if (row.signature->function != function)
            continue;
        known = true;
        if (row.signature->takes(args))
            return (this->*row.run)(formatCall(function, args), args);
    }
    if (!known)
        throw engine::NativeCallRefused("the desktop services have no function \"" + function + "\"");
    throw std::invalid_argument("wrong arguments for \"" + function + "\": " + formatCall(function, args));
}

// --- the functions ---

Answer DesktopComponent::showAd(const std::string& asked, const WireArgs& args)
{
    const std::int32_t mode = intAt(args, 0);
    const std::int32_t place = intAt(args, 1);
    if (mode == VantuSDK::AD_MODE_BANNER) {
        if (place < layout::kFirstPlace || place > layout::kLastPlace) {
            notes_(asked + ": no banner place " + std::to_string(place) + ", nothing shown");
            return std::nullopt;
        }
        // There is one banner at most: a second request moves it.
        bannerPlace_ = place;
    } else if (mode == VantuSDK::AD_MODE_INTERSTITIAL && adverts_ == Adverts::Notice) {
        // Shown and gone by itself: the game is not covered. One such notice waiting is enough
        // for a run of adverts asked for close together.
        const Micros now = clockTime();
        // Only the last notice is compared: after a toast has been queued behind an advert notice,
        // the next advert adds a notice of its own.
        const bool waiting = !notices_.empty() && notices_.back().message == kAdvertNotice && now < notices_.back().end;
        if (!waiting)
            addNotice(std::string(kAdvertNotice), kShortNotice, true);
        // Sent whether or not a notice was added, so that each advert asked for gets its show and
        // its hide at once.
        report(VantuEvent::ON_AD_SHOW, kAdvertLevel);
        report(VantuEvent::ON_AD_HIDE, kAdvertLevel);
    } else if (mode == VantuSDK::AD_MODE_INTERSTITIAL) {
        // Keeps at most one advert in the stack, which is why hideAd() can stop at the first it
        // finds.
        if (showing(ModalKind::Advert)) {
            notes_(asked + ": the advert is already up");
            return std::nullopt;
        }
        // Opened before the report, so that whatever the report sets off finds the advert already
        // up.
        open({ModalKind::Advert, "", "", kAdvertChoices, true});
        report(VantuEvent::ON_AD_SHOW, kAdvertLevel);
    } else {
        notes_(asked + ": no advert mode " + std::to_string(mode) + ", nothing shown");
    }
    return std::nullopt;
}

Answer DesktopComponent::hideAd(const std::string& asked, const WireArgs& args)
{
    const std::int32_t mode = intAt(args, 0);
    if (mode == VantuSDK::AD_MODE_BANNER) {
        bannerPlace_.reset();
    } else if (mode == VantuSDK::AD_MODE_INTERSTITIAL) {
        // The whole stack is searched because a dialog may have opened over the advert. When no
        // advert is up, no hide is reported.
        const auto advert =
            std::find_if(modals_.begin(), modals_.end(), [](const Modal& m) { return m.kind == ModalKind::Advert; });
        if (advert != modals_.end()) {
            modals_.erase(advert);
            report(VantuEvent::ON_AD_HIDE, kAdvertLevel);
        }
    } else {
        notes_(asked + ": no advert mode " + std::to_string(mode));
    }
    return std::nullopt;
}

Answer DesktopComponent::closeBanner(const std::string& /*asked*/, const WireArgs& /*args*/)
{
    bannerPlace_.reset();
    return std::nullopt;
}

Answer DesktopComponent::onQuit(const std::string& /*asked*/, const WireArgs& /*args*/)
{
    // Asking again while the dialog is up changes nothing, so quit dialogs do not pile up. The
    // answer comes later, through pick().
    if (!showing(ModalKind::Quit))
        open({ModalKind::Quit, std::string(kQuitTitle), "", kQuitChoices, true});
    return std::nullopt;
}

Answer DesktopComponent::toast(const std::string& /*asked*/, const WireArgs& args)
{
    // A toast without a text still takes its turn, as an empty message.
    addNotice(textAt(args, 0).value_or(""), flagAt(args, 1) ? kLongNotice : kShortNotice);
    return std::nullopt;
}

void DesktopComponent::addNotice(std::string message, Micros length, bool inStrip)
{
    const Micros now = clockTime();
    // Notices that have ended are dropped here, when a new one arrives; until then they stay in
    // the queue, and the readers skip them by time.
    std::erase_if(notices_, [now](const Notice& n) { return n.end <= now; });
    // A notice waits for the last one to end, so that they never overlap: asked for at 10 s while
    // the last runs until 12 s, a notice of 2 s is shown from 12 to 14.
    const Micros start = notices_.empty() ? now : std::max(now, notices_.back().end);
    notices_.push_back({std::move(message), start, start + length, inStrip});
}

Answer DesktopComponent::alertDialog(const std::string& /*asked*/, const WireArgs& args)
{
    // On the wire: title, message, the centre, left and right buttons, cancelable. Shown left to
    // right; a button without a text is not shown, and a dialog left without buttons gets one
    // so that the player can always leave it.
    enum Wire : std::size_t { Title, Message, Centre, Left, Right, Cancelable };
    std::vector<std::string> buttons;
    for (const Wire button : {Left, Centre, Right}) {
        const Text& label = textAt(args, button);
        if (label && !label->empty())
            buttons.push_back(*label);
    }
    if (buttons.empty())
        buttons.emplace_back(kAlertFallbackButton);
    // Unlike the advert and the quit dialog, alerts stack: each call opens one more over those
    // already up.
    open({ModalKind::Alert, textAt(args, Title).value_or(""), textAt(args, Message).value_or(""), std::move(buttons),
          flagAt(args, Cancelable)});
    return std::nullopt;
}

Answer DesktopComponent::isMusicOn(const std::string& /*asked*/, const WireArgs& /*args*/)
{
    return WireValue(!muted_);
}

Answer DesktopComponent::noteOnly(const std::string& asked, const WireArgs& /*args*/)
{
    notes_(asked + ": noted, nothing to show here");
    return std::nullopt;
}

Answer DesktopComponent::answerNo(const std::string& asked, const WireArgs& /*args*/)
{
    notes_(asked + ": answered false");
    return WireValue(false);
}

Answer DesktopComponent::answerNoText(const std::string& asked, const WireArgs& /*args*/)
{
    // Text() holds no string at all, which is different from an empty one, and from the
    // std::nullopt of functions that answer nothing.
    notes_(asked + ": answered no text");
    return WireValue(Text());
}

// --- what the player does ---

layout::Modal DesktopComponent::drawn(const Modal& modal)
{
    // Worked out afresh from the modal at each use, so that the picture, the tap targets and the
    // focus ring come from the same layout.
    return modal.kind == ModalKind::Advert ? layout::advert()
                                           : layout::dialog(modal.title, modal.message, modal.choices);
}

bool DesktopComponent::showing(ModalKind kind) const
{
    return std::any_of(modals_.begin(), modals_.end(), [kind](const Modal& m) { return m.kind == kind; });
}

void DesktopComponent::open(Modal modal)
{
    // The first safe choice, or the first of all when none is safe: "Yes", "No" gives 1, and
    // "Close", "Open the advert" gives 0.
    const auto safe = std::find_if(modal.choices.begin(), modal.choices.end(), isSafe);
    modal.safe = safe != modal.choices.end() ? static_cast<std::size_t>(safe - modal.choices.begin()) : 0;
    if (keysInUse_)
        modal.focused = modal.safe;  // the ring shows as it opens
    modals_.push_back(std::move(modal));
}

bool DesktopComponent::takesAllInput() const { return !modals_.empty(); }

void DesktopComponent::close(std::string_view how)
{
    // Needs a modal to be up. It is moved out, not copied, because `how` may view one of its
    // choices (pick() passes one): the strings stay in place when their vector is moved, so the
    // view lasts as long as top. It also leaves the stack before anything is noted or reported.
    const Modal top = std::move(modals_.back());
    modals_.pop_back();
    switch (top.kind) {
    case ModalKind::Advert:
        notes_("advert: " + std::string(how));
        report(VantuEvent::ON_AD_HIDE, kAdvertLevel);
        break;
    case ModalKind::Quit:
        notes_("quit dialog: " + std::string(how));
        break;
    case ModalKind::Alert:
        notes_("alert dialog: " + std::string(how));
        break;
    }
}

void DesktopComponent::pick(std::size_t choice)
{
    // Callers make sure that a modal is up and that the choice is one of its own. close() takes
    // the modal off the stack, so top must not be used after it.
    const Modal& top = modals_.back();
    switch (top.kind) {
    case ModalKind::Advert:
        if (choice == 0) {
            close("closed");
        } else {
            // A click leaves the advert up; it still has to be closed.
            notes_("advert: opened, nothing to open here");
            report(VantuEvent::ON_AD_CLICK, kAdvertLevel);
        }
        break;
    case ModalKind::Quit:
        leaving_ = choice == 0;
        close(top.choices[choice]);
        break;
    case ModalKind::Alert:
        close("\"" + top.choices[choice] + "\" chosen");
        break;
    }
}

bool DesktopComponent::tap(double canvasX, double canvasY, Micros /*now*/)
{
    // The right and bottom edges are outside: a target at x 100, 50 wide, holds 100 but not 150,
    // so that targets side by side never both match.
    const auto holds = [&](const artwork::Rect& r) {
        return canvasX >= r.x && canvasX < r.x + r.w && canvasY >= r.y && canvasY < r.y + r.h;
    };
    keysInUse_ = false;  // the pointer took over from the keys
    if (!modals_.empty()) {
        modals_.back().focused.reset();
        const layout::Modal shown = drawn(modals_.back());
        // Targets are in the order of the choices, so the position of the hit is the choice to
        // pick.
        const auto hit = std::find_if(shown.targets.begin(), shown.targets.end(), holds);
        if (hit != shown.targets.end())
            pick(static_cast<std::size_t>(hit - shown.targets.begin()));
        // A tap that misses every target is taken as well, so that it reaches neither the banner
        // nor the game beneath the modal.
        return true;
    }
    if (bannerPlace_ && holds(layout::bannerRect(*bannerPlace_))) {
        notes_("banner: opened, nothing to open here");
        report(VantuEvent::ON_AD_CLICK, "banner");
        return true;
    }
    return false;
}

bool DesktopComponent::back(Micros /*now*/)
{
    if (modals_.empty())
        return false;
    // An alert that cannot be cancelled stays up, yet the key counts as used, so that it does not
    // act on the game behind.
    if (modals_.back().kind == ModalKind::Alert && !modals_.back().cancelable) {
        notes_("alert dialog: cannot be cancelled");
        return true;
    }
    // Goes to close() directly and not through pick(), so backing out of the quit dialog leaves
    // leaving_ as it was.
    close(modals_.back().kind == ModalKind::Quit ? "No" : "cancelled");
    return true;
}

std::vector<std::string> DesktopComponent::choices() const
{
    return modals_.empty() ? std::vector<std::string>{} : modals_.back().choices;
}

bool DesktopComponent::choose(int number)
{
    // Numbers count from 1, as describe() prints them: 2 picks index 1. Testing for less than 1
    // first keeps a negative number from wrapping in the cast.
    if (modals_.empty() || number < 1 || static_cast<std::size_t>(number) > modals_.back().choices.size())
        return false;
    pick(static_cast<std::size_t>(number - 1));
    return true;
}

bool DesktopComponent::moveFocus(int by)
{
    if (modals_.empty())
        return false;
    keysInUse_ = true;
    Modal& top = modals_.back();
    const auto count = static_cast<std::ptrdiff_t>(top.choices.size());
    // The first key only shows the ring, on the safe choice; later ones move it round. Adding
    // count keeps a step back from going negative: with two choices, from 0 by -1 gives (0 - 1 +
    // 2) % 2 = 1. Steps back must not exceed count, and count is never 0, as alertDialog() adds a
    // button where there is none.
    top.focused = top.focused
                      ? static_cast<std::size_t>((static_cast<std::ptrdiff_t>(*top.focused) + by + count) % count)
                      : top.safe;
    return true;
}

bool DesktopComponent::pickFocused()
{
    if (modals_.empty())
        return false;
    keysInUse_ = true;
    // Without a ring, the first press only shows it, so that nothing is picked unseen. The index
    // is copied because pick() may remove the modal that holds it.
    if (const auto focused = modals_.back().focused)
        pick(*focused);
    else
        modals_.back().focused = modals_.back().safe;
    return true;
}

std::optional<artwork::Rect> DesktopComponent::focusRing() const
{
    if (modals_.empty() || !modals_.back().focused)
        return std::nullopt;
    // Rings are in the order of the choices too; at() throws if the layout has fewer of them.
    return drawn(modals_.back()).rings.at(*modals_.back().focused);
}

// --- what is shown ---

const DesktopComponent::Notice* DesktopComponent::noticeAt(Micros now) const
{
    // The end is outside the span, so where two notices meet the later one is found. The pointer
    // is good only until the queue next changes.
    for (const Notice& n : notices_) {
        if (n.start <= now && now < n.end)
            return &n;
    }
    return nullptr;
}

std::vector<OverlayItem> DesktopComponent::overlays(Micros now) const
{
    // The banner comes first, then the modals in the order they opened, then the notice.
    std::vector<OverlayItem> items;
    if (bannerPlace_)
        items.push_back(layout::banner(*bannerPlace_));
    for (const Modal& m : modals_) {
        const layout::Modal shown = drawn(m);
        items.insert(items.end(), shown.items.begin(), shown.items.end());
    }
    if (const Notice* n = noticeAt(now)) {
        // Opacity falls evenly to 0 over the fade: with a quarter of it left, 0.25. The duration
        // is turned to double first, since dividing whole microseconds would give 0 all the way.
        const Micros fadeFrom = n->end - kNoticeFade;
        const double opacity =
            now < fadeFrom ? 1.0 : std::chrono::duration<double, std::micro>(n->end - now) / kNoticeFade;
        items.push_back(n->inStrip ? layout::stripNotice(n->message, opacity) : layout::notice(n->message, opacity));
        // Relies on the order above: front() is the banner and back() the notice just added.
        if (bannerPlace_)
            layout::shareStrip(items.front(), items.back());
    }
    return items;
}

std::optional<Micros> DesktopComponent::nextChange(Micros now) const
{
    // Finds the next moment when a notice alters the picture by itself: its start, the start of
    // its fade, then each step of the fade. Nothing is returned once all have ended.
    for (const Notice& n : notices_) {
        if (n.end <= now)
            continue;
        if (now < n.start)
            return n.start;
        const Micros fadeFrom = n.end - kNoticeFade;
        if (now < fadeFrom)
            return fadeFrom;
        // Capped so that the last step falls on the end itself, when the notice must go: with 20
        // ms left and a step of 50, the answer is 20 ms away.
        return std::min(now + kFadeStep, n.end);
    }
    return std::nullopt;
}

std::vector<std::string> DesktopComponent::describe() const
{
    std::vector<std::string> lines;
    if (bannerPlace_)
        lines.push_back("Advert banner at the " + std::string(kPlaceNames[*bannerPlace_ - layout::kFirstPlace]) + ".");
    // Only the top modal is told, as it is the one that choose() acts on.
    if (!modals_.empty()) {
        const Modal& top = modals_.back();
        if (top.kind == ModalKind::Advert) {
            lines.emplace_back("A full-screen advert covers the game.");
        } else {
            // A dialog: its title, or its message where it has no title, leads.
            const bool titled = !top.title.empty();
            lines.push_back("A dialog: " + (titled ? top.title : top.message));
            if (titled && !top.message.empty())
                lines.push_back(top.message);
        }
        for (std::size_t i = 0; i < top.choices.size(); ++i)
            lines.push_back(std::to_string(i + 1) + ". " + top.choices[i]);
    }
    // With no time passed in, the notice is looked up by the component's own clock.
    if (const Notice* n = noticeAt(clockTime()))
        lines.push_back("Notice: " + n->message);
    return lines;
}

}  // namespace components
