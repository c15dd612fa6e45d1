// A timeline: numbered frames from 1, a current frame, a mode (playing or held), a table of frame
// actions, and what its artwork places on each frame: controls and nested timelines, which are
// objects, and pictures, which are only the placements that draw them.
//
// Entering a frame: the frame's artwork takes effect first (what is newly placed comes into being,
// a new nested timeline starting on its frame 1, playing, with that frame entered; what is not
// placed goes away with its handlers; what stays keeps its handlers and its own frame and mode),
// then the frame's action runs. An object stays when one placement covers both the frame left and
// the frame entered, or when a placement of the same name, kind and symbol takes over from it.
// A go-to made by a handler runs the target's action before it returns; a go-to made inside a
// frame action runs the target's action once the calling action has finished.
#pragma once

#include "engine/display_object.h"
#include "engine/event_dispatcher.h"
#include "engine/recycling_allocator.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Stage;

struct TimelineSetup {
    Stage& stage;       // what a game's timeline uses: timers, keys, the log
    DisplayTree& tree;  // the same stage, as the tree that holds the timeline
    const artwork::Symbol& symbol;
    const artwork::Placement* placement;  // null for a root
    Timeline* container;                  // null for a root
};

class Timeline : public DisplayObject {
public:
    explicit Timeline(const TimelineSetup& setup);

    void playFrom(int frame);  // go to frame T and play
    void holdAt(int frame);    // go to frame T and hold
    void hold();               // held; the frame stays and no action runs
    void playOn();             // playing; nothing happens until the next tick

    int frameNumber() const { return current_; }
    int frameCount() const { return symbol_->frameCount; }
    bool isHeld() const { return !playing_; }

    // Only while the timeline is being created.
    void setFrameAction(int frame, std::function<void()> action);
    // Told the number of each frame the timeline enters, before that frame's artwork and action
    // take effect. For front ends that trace the game.
    void observeEntries(std::function<void(int frame)> observer) { entryObserver_ = std::move(observer); }

    // The control of that name placed on the current frame, or null.
    std::shared_ptr<DisplayObject> control(std::string_view name) const;
    void bindClick(DisplayObject& control, const HandlerPtr& handler);
    void bindPress(DisplayObject& control, const HandlerPtr& handler);
    void bindSceneClick(const HandlerPtr& handler);
    void unbindSceneClick(const HandlerPtr& handler);
    HandlerSet& sceneClickHandlers() { return sceneClickHandlers_; }

    // The listener is called each time the timeline is attached to the display; registering the
    // same listener again changes nothing.
    void whenShown(const ListenerPtr& listener);

    // One tick of the display loop: a playing timeline enters its next frame, from its last
    // frame frame 1.
    void tick();

    const artwork::Symbol& symbol() const { return *symbol_; }
    // The stage that plays this timeline: its timers, key events and debug log.
    Stage& stage() const { return *stage_; }
    // The objects placed on the current frame (its pictures left out), in paint order.
    std::vector<std::shared_ptr<DisplayObject>> children() const;
    // The same without building a list: visit(const std::shared_ptr<DisplayObject>&) for each.
    template <typename Visit>
    void forEachChild(Visit&& visit) const
    {
        for (const auto& entry : placed_) {
            if (entry.object)
                visit(entry.object);
        }
    }
    // Everything placed on the current frame, pictures included, in paint order:
    // visit(const Placement&, const DisplayObject*) for each, the object null for a picture.
    template <typename Visit>
    void forEachPlaced(Visit&& visit) const
    {
        const artwork::Placement* placements = symbol_->placements.data();
        for (const auto& entry : placed_)
            visit(placements[entry.index], entry.object.get());
    }

private:
    friend class Stage;
    struct Placed {
        std::size_t index;                      // into the symbol's placements
        std::shared_ptr<DisplayObject> object;  // null for a picture
    };

    void goTo(int frame, bool play);
    void enter(int frame);
    void applyArtwork(int frame);
    // A new object for a placement that is not a picture; a clip also goes into `fresh`, to be
    // started once the frame's artwork is in place.
    std::shared_ptr<DisplayObject> make(const artwork::Placement& placement,
                                        std::vector<std::shared_ptr<Timeline>>& fresh);
    bool placesExactly(const std::vector<std::size_t>& wanted) const;
    bool isPlaced(std::size_t index) const;
    void notifyShown();

    Stage* stage_;
    const artwork::Symbol* symbol_;
    int current_ = 1;
    bool playing_ = true;
    // Its nodes recycled: a prop clip made with each screen sets its actions anew.
    std::map<int, std::function<void()>, std::less<>, RecyclingAllocator<std::pair<const int, std::function<void()>>>>
        actions_;
    std::function<void(int)> entryObserver_;
    // The placements in effect with what they made, by index (which is paint order).
    std::vector<Placed> placed_;
    std::vector<Placed> staying_;  // only while the artwork of a frame is applied; kept for its storage
    HandlerSet sceneClickHandlers_;
    EventDispatcher notices_;
    bool inAction_ = false;
    std::optional<int> deferredEntry_;
    std::uint64_t entries_ = 0;  // counts entries, to tell when one was overtaken by another
};

inline constexpr const char* kShownNotice = "addedToStage";

}  // namespace engine
