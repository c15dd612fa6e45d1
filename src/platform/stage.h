// The stage: the display tree and everything the phone delivers to the game, one thing at a
// time on the game thread: ticks of the display loop, one-shot timers, pointer presses and
// clicks, key presses, the native components' status reports, and the debug log.
//
// Time is the stage's own, in microseconds from the start. A front end moves it on: a virtual
// clock for tests and scripts, a real one for a window. Tick n falls at floor(n * 1000000 / tps).
// Timers due at or before a tick's time fire before that tick.
#pragma once

#include "platform/artwork.h"
#include "platform/event_dispatcher.h"
#include "platform/keys.h"
#include "platform/timeline.h"
#include "platform/timers.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

using TimelineFactory = std::function<std::shared_ptr<Timeline>(const TimelineSetup&)>;

class Stage {
public:
    explicit Stage(Artwork artwork);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    const Artwork& artwork() const { return artwork_; }

    // The class behind a symbol: every timeline of that symbol is made by the factory. Symbols
    // without a class get a plain timeline.
    void registerClass(const std::string& symbol, TimelineFactory factory);
    std::shared_ptr<Timeline> createTimeline(const Symbol& symbol, const Placement* placement,
                                             Timeline* parent);

    // Makes a root timeline of the symbol, attaches it to the display or not, and starts it on
    // frame 1, playing. Throws std::invalid_argument for an unknown symbol.
    std::shared_ptr<Timeline> startRoot(const std::string& symbol, bool attached);
    void attach(Timeline& root);  // tells the tree's timelines that they are shown
    void detach(Timeline& root);
    bool isAttachedRoot(const Timeline& root) const;

    // --- time ---
    Micros now() const { return now_; }
    Micros nextTickTime() const;
    // Runs everything due up to time t, in time order: status reports, timers, ticks.
    void advanceTo(Micros t);
    void runTicks(int count);
    void setTimeout(int delayMs, std::function<void()> action);
    std::size_t pendingTimers() const { return timers_.pending(); }

    // --- pointer ---
    // Pointer down on the control: its press handlers, then each containing clip's, innermost
    // first.
    void press(Control& control);
    // Pointer up over a control (null: over none). Over the control the pointer went down on,
    // still shown, this is a click: its click handlers, each containing clip's innermost first,
    // each clip's scene-level click handlers after its own. The route is fixed before the first
    // handler runs, and what it visits is kept alive until it ends.
    void release(Control* over);
    void click(Control& control);

    // --- keys: the application object's key-down events ---
    EventDispatcher& application() { return application_; }
    // Returns whether a listener stopped the default handling of the press.
    bool keyDown(Key key);

    // --- status reports of native components, handed over between other events ---
    void deliverReports();

    // --- debug log ---
    void setLogSink(std::function<void(const std::string&)> sink) { logSink_ = std::move(sink); }
    void log(const std::string& line);

    // --- the display tree ---
    // Every object of the attached trees, parents before children, in paint order.
    std::vector<std::shared_ptr<Control>> shownObjects() const;
    // The first shown control (not picture) of that name, or null.
    std::shared_ptr<Control> findShown(std::string_view name) const;

private:
    void tickAll();
    void route(Control& target, bool isClick);

    Artwork artwork_;
    std::map<std::string, TimelineFactory> classes_;
    struct Root {
        std::shared_ptr<Timeline> timeline;
        bool attached;
    };
    std::vector<Root> roots_;
    Micros now_ = 0;
    std::int64_t ticksDone_ = 0;
    TimerQueue timers_;
    std::weak_ptr<Control> pressed_;
    EventDispatcher application_;
    std::function<void(const std::string&)> logSink_;
};

}  // namespace platform
