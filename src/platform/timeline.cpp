/*
 * Moves a timeline from frame to frame and keeps the objects placed on it in step. Moves by tick,
 * playFrom or holdAt go through goTo into enter, which applies the frame's artwork and then runs
 * its action. Both steps can ask for another move: one from a running action waits until that
 * action ends, one made while a nested clip starts takes over at once. placed_ maps a placement's
 * index to its live object.
 */
#include "platform/timeline.h"

#include "platform/stage.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

Timeline::Timeline(const TimelineSetup& setup)
    : Control(setup.stage, setup.placement, setup.parent), symbol_(&setup.symbol)
{
}

void Timeline::playFrom(int frame) { goTo(frame, true); }
void Timeline::holdAt(int frame) { goTo(frame, false); }
void Timeline::hold() { playing_ = false; }
void Timeline::playOn() { playing_ = true; }

void Timeline::setFrameAction(int frame, std::function<void()> action)
{
    actions_[frame] = std::move(action);
}

std::shared_ptr<Control> Timeline::control(std::string_view name) const
{
    // The lowest placement index wins when a name occurs twice, and a control not on the present
    // frame is not found.
    for (const auto& [index, object] : placed_) {
        if (object->isControl() && object->name() == name)
            return object;
    }
    return nullptr;
}

void Timeline::bindClick(Control& control, const HandlerPtr& handler) { control.clickHandlers().add(handler); }
void Timeline::bindPress(Control& control, const HandlerPtr& handler) { control.pressHandlers().add(handler); }
void Timeline::bindSceneClick(const HandlerPtr& handler) { sceneClickHandlers_.add(handler); }
void Timeline::unbindSceneClick(const HandlerPtr& handler) { sceneClickHandlers_.remove(handler->name); }

void Timeline::whenShown(const ListenerPtr& listener)
{
    notices_.addEventListener(kShownNotice, listener);
}

void Timeline::tick()
{
    // A one-frame timeline left playing enters frame 1 again on each tick, and its action runs
    // each time.
    if (playing_)
        goTo(current_ >= frameCount() ? 1 : current_ + 1, true);
}

std::vector<std::shared_ptr<Control>> Timeline::children() const
{
    // A copy with strong references, so a caller may loop over it while handlers change placed_.
    std::vector<std::shared_ptr<Control>> out;
    out.reserve(placed_.size());
    for (const auto& [index, object] : placed_)
        out.push_back(object);
    return out;
}

void Timeline::goTo(int frame, bool play)
{
    if (frame < 1 || frame > frameCount())
        throw std::out_of_range("frame " + std::to_string(frame) + " is outside symbol \"" +
                                symbol_->name + "\" (1 to " + std::to_string(frameCount()) + ")");
    // current_ changes at once even when the entry waits, and a later jump in the same action
    // replaces an earlier one: holdAt(5) then playFrom(9) enters only 9.
    playing_ = play;
    current_ = frame;
    if (inAction_)
        deferredEntry_ = frame;  // entered once the running action has finished
    else
        enter(frame);
}

void Timeline::enter(int frame)
{
    std::optional<int> next = frame;
    while (next) {
        const int entering = *next;
        next.reset();
        if (entryObserver_)
            entryObserver_(entering);
        // Shows whether a nested enter ran during applyArtwork: if this entry is 7 and a clip's
        // first frame moves this timeline on, entries_ comes back as 8, and the overtaken frame's
        // action must not run.
        const std::uint64_t entry = ++entries_;
        applyArtwork(entering);
        if (entries_ != entry)
            return;  // a nested timeline's first frame moved this one on: that entry stands
        auto action = actions_.find(entering);
        if (action == actions_.end())
            continue;
        inAction_ = true;
        try {
            action->second();
        } catch (...) {
            inAction_ = false;
            // A jump left here would be taken up at the end of some later action.
            deferredEntry_.reset();
            throw;
        }
        inAction_ = false;
        next = std::exchange(deferredEntry_, std::nullopt);
    }
}

void Timeline::applyArtwork(int frame)
{
    const auto& placements = symbol_->placements;
    const auto& wanted = symbol_->byFrame.at(static_cast<std::size_t>(frame - 1));
    // What is placed on both the frame left and the frame entered stays: by the same placement,
    // or by another placement of the same name, kind and symbol that takes over from it.
    std::map<std::size_t, std::shared_ptr<Control>> staying;
    for (const auto& [index, object] : placed_) {
        if (placements[index].covers(frame)) {
            staying.emplace(index, object);
            continue;
        }
        // Say placement 3 puts a named button on frames 1 to 4 and placement 7 puts it on frames 5
        // to 9: entering 5 moves the same object from key 3 to key 7, with its handlers. Unnamed
        // objects are never handed over.
        const Placement& was = placements[index];
        const auto next = std::find_if(wanted.begin(), wanted.end(), [&](std::size_t j) {
            const Placement& p = placements[j];
            return !was.name.empty() && p.name == was.name && p.kind == was.kind && p.symbol == was.symbol &&
                   !placed_.count(j);
        });
        if (next != wanted.end()) {
            object->placement_ = &placements[*next];
            staying.emplace(*next, object);
        } else {
            // The missing parent tells whoever still holds the object that it was removed.
            object->parent_ = nullptr;
        }
    }
    placed_ = std::move(staying);

    // New clips start only after everything on the frame is placed, so that a first-frame action
    // finds its siblings there.
    std::vector<std::shared_ptr<Timeline>> fresh;
    for (std::size_t index : wanted) {
        if (placed_.count(index))
            continue;
        const Placement& p = placements[index];
        std::shared_ptr<Control> object;
        switch (p.kind) {
        case PlacementKind::TextField:
            object = std::make_shared<TextField>(stage(), p, this);
            break;
        case PlacementKind::Clip: {
            const Symbol* inner = stage().artwork().find(p.symbol);
            if (!inner)
                throw std::logic_error("clip \"" + p.name + "\" of unknown symbol \"" + p.symbol + "\"");
            auto clip = stage().createTimeline(*inner, &p, this);
            fresh.push_back(clip);
            object = clip;
            break;
        }
        case PlacementKind::Button:
        case PlacementKind::Picture:
            object = std::make_shared<Control>(stage(), &p, this);
            break;
        }
        placed_.emplace(index, std::move(object));
    }

    const bool shown = isShown();
    for (const auto& clip : fresh) {
        if (clip->parent() != this)
            continue;  // an earlier one's first frame already moved this timeline on
        // As for a root, the notice comes before frame 1 is entered.
        if (shown) {
            Event notice(kShownNotice);
            clip->notices_.dispatchEvent(notice);
        }
        clip->playFrom(1);
    }
}

void Timeline::notifyShown()
{
    Event notice(kShownNotice);
    notices_.dispatchEvent(notice);
    for (const auto& object : children()) {
        if (auto* clip = dynamic_cast<Timeline*>(object.get()))
            clip->notifyShown();
    }
}

}  // namespace platform
