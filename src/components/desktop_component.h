// The native services component of the desktop: it stands in for the phone's, and shows over the
// game what the services would show there. A banner placeholder at a place of the three-by-three
// grid; a full-screen advert, which on the desktop is only a short notice that fades by itself
// (reporting "OnAdShow" and "OnAdHide" at once), or, to check a phone's flow, a placeholder with
// a close button, which takes all input while shown and reports "OnAdShow", "OnAdHide" and, when
// its body is tapped, "OnAdClick"; on the quit
// notice the dialog "Leave the game?"; short notices that fade by themselves; alert dialogs with
// their buttons. Every other function writes what was asked to the component's own notes and
// gives a plain answer: music on unless muted, no more games, no free coins, no URL.
//
// It draws nothing itself: a front end paints overlays() after the game, hands it taps and the
// Back key first, and reads describe() for a terminal. No window system in here.
#pragma once

#include "components/overlay.h"
#include "engine/native_extension.h"
#include "engine/timers.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace components {

namespace desktop_layout {
struct Modal;
}

class DesktopComponent : public engine::NativeComponent {
public:
    // Where the component writes what it was asked and what the player did with it. Not the
    // game's debug log: these lines are the component's business, not the game's trace.
    using Notes = std::function<void(const std::string& line)>;
    // The stage's clock: when a notice is asked for, so that it fades on the game's time.
    using Clock = std::function<engine::Micros()>;

    static constexpr engine::Micros kShortNotice = std::chrono::milliseconds{2000};
    static constexpr engine::Micros kLongNotice = std::chrono::milliseconds{3500};
    static constexpr engine::Micros kNoticeFade = std::chrono::milliseconds{500};  // the last part of a notice's time
    static constexpr engine::Micros kFadeStep = std::chrono::milliseconds{40};  // how often a fading notice is redrawn

    // How a full-screen advert shows: as a notice that does not stop the game, or as the
    // placeholder that covers it until it is closed, as a phone's advert would.
    enum class Adverts { Notice, Placeholder };
    // The notice that stands for a full-screen advert.
    static constexpr std::string_view kAdvertNotice = "An advert would show here";

    explicit DesktopComponent(Notes notes, Adverts adverts = Adverts::Notice);

    // The clock that the component reads inside a call, handed over by whoever owns it (the
    // game, as its stage is made). Held weakly: once its owner lets it go the component reads
    // time 0, and a clock handed over later is never undone by an earlier owner going.
    void useClock(std::weak_ptr<const Clock> clock) { clock_ = std::move(clock); }

    // Throws engine::NativeCallRefused for a function it does not have, std::invalid_argument
    // for arguments of the wrong number or kinds.
    engine::Answer call(const std::string& function, const engine::WireArgs& args) override;

    // The sound setting, for isMusicOn.
    void setMuted(bool muted) { muted_ = muted; }

    // What to draw over the game at `now`, in paint order.
    std::vector<OverlayItem> overlays(engine::Micros now) const;
    // A tap at a canvas point: true when the component took it (the game must not get it).
    // While a modal is up it takes every tap.
    bool tap(double canvasX, double canvasY, engine::Micros now);
    // A full-screen advert or a dialog is up.
    bool takesAllInput() const;
    // The Back key: true when the component took it (then the game must not get it). Back
    // closes the advert or dialog on top; a dialog that cannot be cancelled stays, and still
    // keeps the key from the game.
    bool back(engine::Micros now);
    // When the drawing next changes by itself (a notice appearing, fading or going), if ever.
    std::optional<engine::Micros> nextChange(engine::Micros now) const;
    // The quit dialog's Yes was chosen.
    bool wantsToLeave() const { return leaving_; }

    // What is shown now (by the clock), as plain lines, for a terminal: the banner, the advert
    // or dialog on top with its choices numbered from 1, and the notice showing.
    std::vector<std::string> describe() const;
    // The choices of the advert or dialog on top, the first being number 1; none when none is up.
    std::vector<std::string> choices() const;
    // Picks the numbered choice of the advert or dialog on top; false when there is no such
    // choice.
    bool choose(int number);

    // Playing without a pointer: keys move a focus over the choices of the advert or dialog on
    // top, in reading order (a dialog's buttons from the left, the advert's Close before its
    // body). It starts on the safe choice, the one that leaves things as they were (No, Cancel,
    // Close; else the first), shown by the first key, or at once when the advert or dialog opens
    // while keys are in use (since the last tap); then it goes round. A tap puts it away. Each
    // advert or dialog keeps its own. `by` is +1 (the next) or -1 (the one before). False when
    // none is up.
    bool moveFocus(int by);
    // Picks the focused choice as a tap on it would; with none focused yet, shows the focus on
    // the safe choice. False when no advert or dialog is up.
    bool pickFocused();
    // The player pressed a key (of the game's, or one that moves the game's focus): an advert or
    // dialog that opens from now until the next tap shows its ring at once.
    void keyPressed() { keysInUse_ = true; }
    // What the focus ring goes around, while keys stand on a choice.
    std::optional<artwork::Rect> focusRing() const;

private:
    struct Function;
    enum class ModalKind { Advert, Quit, Alert };
    struct Modal {
        ModalKind kind;
        std::string title;
        std::string message;
        std::vector<std::string> choices;
        bool cancelable;
        std::optional<std::size_t> focused = std::nullopt;  // the choice keys stand on
        std::size_t safe = 0;                               // where they start
    };
    struct Notice {
        std::string message;
        engine::Micros start;
        engine::Micros end;
        bool inStrip = false;  // in the bottom strip, where no control of the game lies
    };

    // The functions, one a row for each form that the bridge calls (services/native_signatures.h),
    // with what it does.
    static const std::vector<Function>& functions();

    // What each function does; `asked` is the call as the notes write it.
    engine::Answer showAd(const std::string& asked, const engine::WireArgs& args);
    engine::Answer hideAd(const std::string& asked, const engine::WireArgs& args);
    engine::Answer closeBanner(const std::string& asked, const engine::WireArgs& args);
    engine::Answer onQuit(const std::string& asked, const engine::WireArgs& args);
    engine::Answer toast(const std::string& asked, const engine::WireArgs& args);
    engine::Answer alertDialog(const std::string& asked, const engine::WireArgs& args);
    engine::Answer isMusicOn(const std::string& asked, const engine::WireArgs& args);
    engine::Answer noteOnly(const std::string& asked, const engine::WireArgs& args);
    engine::Answer answerNo(const std::string& asked, const engine::WireArgs& args);
    engine::Answer answerNoText(const std::string& asked, const engine::WireArgs& args);

    static desktop_layout::Modal drawn(const Modal& modal);  // where it lies and what it shows
    void open(Modal modal);                                  // puts it on top
    bool showing(ModalKind kind) const;
    void pick(std::size_t choice);
    void close(std::string_view how);  // takes the top modal away
    void addNotice(std::string message, engine::Micros length, bool inStrip = false);
    const Notice* noticeAt(engine::Micros now) const;
    engine::Micros clockTime() const;  // by the clock handed over

    Notes notes_;
    std::weak_ptr<const Clock> clock_;
    Adverts adverts_;
    std::optional<int> bannerPlace_;
    std::vector<Modal> modals_;    // the last one on top
    std::vector<Notice> notices_;  // one at a time, each after the one before
    bool muted_ = false;
    bool leaving_ = false;
    bool keysInUse_ = false;  // a key was pressed since the last tap
};

}  // namespace components
