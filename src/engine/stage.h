// The stage: the display tree and everything the phone delivers to the game, one thing at a
// time on the game thread: ticks of the display loop, one-shot timers, pointer presses and
// clicks, key presses, the native components' status reports, and the debug log.
//
// Time is the stage's own, in microseconds from the start. A front end moves it on: a virtual
// clock for tests and scripts, a real one for a window. Tick n falls at floor(n seconds / tps).
// Timers due at or before a tick's time fire before that tick.
#pragma once

#include "artwork/artwork.h"
#include "engine/display_list.h"
#include "engine/display_tree.h"
#include "engine/event_dispatcher.h"
#include "engine/keys.h"
#include "engine/native_extension.h"
#include "engine/timeline.h"
#include "engine/timers.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

using TimelineFactory = std::function<std::shared_ptr<Timeline>(const TimelineSetup&)>;

class Stage : public DisplayTree {
public:
    explicit Stage(artwork::Artwork artwork);
    // On an artwork that several stages share, unchanged, for as long as any of them lives.
    explicit Stage(std::shared_ptr<const artwork::Artwork> artwork);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    const artwork::Artwork& artwork() const { return *artwork_; }

    // The class behind a symbol: every timeline of that symbol is made by the factory. Symbols
    // without a class get a plain timeline.
    void registerClass(const std::string& symbol, TimelineFactory factory);
    std::shared_ptr<Timeline> createTimeline(const artwork::Symbol& symbol, const artwork::Placement* placement,
                                             Timeline* container) override;

    // Makes a root timeline of the symbol, attaches it to the display or not, and starts it on
    // frame 1, playing. Throws std::invalid_argument for an unknown symbol.
    std::shared_ptr<Timeline> startRoot(const std::string& symbol, bool attached);
    void attach(Timeline& root);  // tells the tree's timelines that they are shown
    void detach(Timeline& root);
    bool isAttachedRoot(const Timeline& root) const override;

    // --- time ---
    // The clock rule for every front end: before an input (a press, a release, a key, typed
    // text) is applied, advance the stage to the time of that input, so that what the input
    // sets going (a timer armed by a click) counts from the input and is never early.
    Micros now() const { return now_; }
    Micros nextTickTime() const;
    // Where runTicks(count) would leave the clock.
    Micros timeAfterTicks(std::int64_t count) const;
    // Runs everything due up to time t, in time order: status reports, timers, ticks.
    void advanceTo(Micros t);
    void runTicks(int count);
    TimerId setTimeout(std::chrono::milliseconds delay, std::function<void()> action);
    // Drops a pending timer, which then never fires; a timer that has fired is left alone.
    void clearTimeout(TimerId id) { timers_.cancel(id); }
    std::size_t pendingTimers() const { return timers_.pending(); }
    std::uint64_t timersArmed() const { return timers_.armed(); }  // since the start
    std::uint64_t timersFired() const { return timers_.fired(); }
    std::uint64_t timersCancelled() const { return timers_.cancelled(); }
    std::optional<Micros> nextTimerDue() const { return timers_.nextDue(); }
    // Whether a tick would change anything: some timeline in a root's tree plays. When none
    // does and no timer is pending, a real-time front end can sleep until the next input.
    bool anyPlaying() const;

    // --- pointer ---
    // Pointer down on the control: its press handlers, then each containing clip's, innermost
    // first.
    void press(DisplayObject& control);
    // Pointer up over a control (null: over none). Over the control the pointer went down on,
    // still shown, this is a click: its click handlers, each containing clip's innermost first,
    // each clip's scene-level click handlers after its own. The route is fixed before the first
    // handler runs, and what it visits is kept alive until it ends.
    void release(DisplayObject* over);
    // Told of each press and click once its handlers have run (the control is still alive
    // then): for front ends that follow what an input did, such as whether a click opened a door.
    // Each observer is kept and told in the order they came.
    void observeRoutesDone(std::function<void(const DisplayObject& target, bool isClick)> observer)
    {
        routeDoneObservers_.push_back(std::move(observer));
    }
    // The control the pointer went down on and has not come up from yet, while it is shown.
    const DisplayObject* pressedControl() const;

    // --- keys: the application object's key-down events ---
    EventDispatcher& application() { return application_; }
    // Returns whether a listener stopped the default handling of the press.
    bool keyDown(Key key);

    // --- native components: this stage's own registry; their status reports are handed over
    // between other events ---
    NativeExtensions& extensions() { return extensions_; }
    void deliverReports();

    // --- debug log ---
    void setLogSink(std::function<void(const std::string&)> sink) { logSink_ = std::move(sink); }
    void log(const std::string& line);

    // --- the display tree ---
    // Every object of the attached trees (no picture is one), roots included, parents before
    // children, in paint order. The list is kept, and made again only after objects were placed or removed or a
    // root attached or detached; it is valid until then.
    const std::vector<DisplayObject*>& shownObjects() const;
    // The first shown control of that name, or null.
    std::shared_ptr<DisplayObject> findShown(std::string_view name) const;
    // What is shown, in paint order (see display_list.h); `out` is cleared and refilled, so a
    // front end can keep one list and reuse its storage frame after frame.
    void displayList(DisplayList& out) const;
    DisplayList displayList() const;
    // Where a shown object lies on the canvas now, as the display list has it; an empty rect for
    // one that is not shown.
    artwork::Rect shownRect(const DisplayObject& object) const;
    // The control a finger at canvas point (x, y) lands on, or null: the topmost item of the display
    // list whose rect holds the point decides. A control is its own target; a picture hands the
    // touch to the innermost clip that contains it (a clip drawn only of pictures is touched as
    // a whole), and a picture that no clip contains takes it away from what lies below.
    std::shared_ptr<DisplayObject> hitTest(double x, double y) const;

    // --- text input ---
    // The text field that typed text goes into: set by a press on a text field, cleared by a
    // press on anything else; null once the field is no longer shown.
    TextField* focusedField() const;
    void clearFocus() { focused_.reset(); }

private:
    friend class Timeline;
    void treeChanged() override { ++treeChanges_; }
    // Found by name once per placement.
    const artwork::Symbol* clipSymbol(const artwork::Placement& clip) override;
    Micros timeOfTick(std::int64_t tick) const;
    void tickAll();
    void route(DisplayObject& target, bool isClick);

    std::shared_ptr<const artwork::Artwork> artwork_;
    NativeExtensions extensions_;
    std::unordered_map<std::string, TimelineFactory> classes_;
    std::unordered_map<const artwork::Placement*, const artwork::Symbol*> clipSymbols_;
    struct Root {
        std::shared_ptr<Timeline> timeline;
        bool attached;
    };
    std::vector<Root> roots_;
    // Counts the changes of the display trees, so that what is kept from them is made again only
    // after a change: the tick order (every timeline of every root's tree, parents first, in
    // paint order) and the shown list.
    std::uint64_t treeChanges_ = 1;
    struct Ticked {
        std::weak_ptr<DisplayObject> alive;
        Timeline* timeline;
    };
    std::vector<Ticked> tickOrder_;
    std::uint64_t tickOrderMadeAt_ = 0;
    mutable std::vector<DisplayObject*> shown_;
    mutable std::uint64_t shownMadeAt_ = 0;
    mutable DisplayList hitList_;  // the hit test's and shownRect's, kept for its storage
    Micros now_{0};
    std::int64_t ticksDone_ = 0;
    TimerQueue timers_;
    std::weak_ptr<DisplayObject> pressed_;
    std::weak_ptr<TextField> focused_;
    EventDispatcher application_;
    std::function<void(const std::string&)> logSink_;
    std::vector<std::function<void(const DisplayObject&, bool)>> routeDoneObservers_;
};

}  // namespace engine
