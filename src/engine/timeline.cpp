#include "engine/timeline.h"

#include "engine/recycling_allocator.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

// An object's walk up to its root goes through timelines, so it is defined where a timeline is
// known to be a display object.
bool DisplayObject::isAttached() const
{
    const DisplayObject* node = this;
    while (node->container_)
        node = node->container_;
    // Only a root has no placement; anything else without a container was removed.
    if (node->placement_)
        return false;
    return tree_->isAttachedRoot(static_cast<const Timeline&>(*node));
}

Timeline::Timeline(const TimelineSetup& setup)
    : DisplayObject(setup.tree, setup.placement, setup.container), stage_(&setup.stage), symbol_(&setup.symbol)
{
    timeline_ = this;
}

void Timeline::playFrom(int frame) { goTo(frame, true); }
void Timeline::holdAt(int frame) { goTo(frame, false); }
void Timeline::hold() { playing_ = false; }
void Timeline::playOn() { playing_ = true; }

void Timeline::setFrameAction(int frame, std::function<void()> action) { actions_[frame] = std::move(action); }

std::shared_ptr<DisplayObject> Timeline::control(std::string_view name) const
{
    for (const auto& entry : placed_) {
        const artwork::Placement& p = symbol_->placements[entry.index];
        if (p.kind != artwork::PlacementKind::Picture && p.name == name)
            return entry.object;
    }
    return nullptr;
}

void Timeline::bindClick(DisplayObject& control, const HandlerPtr& handler) { control.clickHandlers().add(handler); }
void Timeline::bindPress(DisplayObject& control, const HandlerPtr& handler) { control.pressHandlers().add(handler); }
void Timeline::bindSceneClick(const HandlerPtr& handler) { sceneClickHandlers_.add(handler); }
void Timeline::unbindSceneClick(const HandlerPtr& handler) { sceneClickHandlers_.remove(handler->name); }

void Timeline::whenShown(const ListenerPtr& listener) { notices_.addEventListener(kShownNotice, listener); }

void Timeline::tick()
{
    if (playing_)
        goTo(current_ >= frameCount() ? 1 : current_ + 1, true);
}

std::vector<std::shared_ptr<DisplayObject>> Timeline::children() const
{
    std::vector<std::shared_ptr<DisplayObject>> out;
    out.reserve(placed_.size());
    forEachChild([&out](const std::shared_ptr<DisplayObject>& object) { out.push_back(object); });
    return out;
}

void Timeline::goTo(int frame, bool play)
{
    if (frame < 1 || frame > frameCount())
        throw std::out_of_range("frame " + std::to_string(frame) + " is outside symbol \"" + symbol_->name +
                                "\" (1 to " + std::to_string(frameCount()) + ")");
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
            deferredEntry_.reset();
            throw;
        }
        inAction_ = false;
        next = std::exchange(deferredEntry_, std::nullopt);
    }
}

bool Timeline::placesExactly(const std::vector<std::size_t>& wanted) const
{
    return std::equal(wanted.begin(), wanted.end(), placed_.begin(), placed_.end(),
                      [](std::size_t index, const Placed& entry) { return index == entry.index; });
}

bool Timeline::isPlaced(std::size_t index) const
{
    const auto at = std::lower_bound(placed_.begin(), placed_.end(), index,
                                     [](const Placed& entry, std::size_t i) { return entry.index < i; });
    return at != placed_.end() && at->index == index;
}

void Timeline::applyArtwork(int frame)
{
    const auto& placements = symbol_->placements;
    const auto& wanted = symbol_->onFrame(frame);
    // Most entries place what was there already: then nothing is made, removed or moved.
    if (placesExactly(wanted))
        return;
    tree().treeChanged();

    // An object placed on both the frame left and the frame entered stays: by the same
    // placement, or by another placement of the same name, kind and symbol (the same sameObject
    // number) that takes over from it. A picture has nothing to keep: the frame's placements
    // draw it.
    staying_.clear();
    bool takenOver = false;
    for (auto& entry : placed_) {
        if (!entry.object)
            continue;
        const artwork::Placement& was = placements[entry.index];
        if (was.covers(frame)) {
            staying_.push_back(std::move(entry));
            continue;
        }
        const std::size_t object = symbol_->sameObject[entry.index];
        const auto next = object == artwork::Symbol::kUnnamed
                              ? wanted.end()
                              : std::find_if(wanted.begin(), wanted.end(), [&](std::size_t j) {
                                    return symbol_->sameObject[j] == object && !isPlaced(j);
                                });
        if (next != wanted.end()) {
            entry.object->placement_ = &placements[*next];
            staying_.push_back({*next, std::move(entry.object)});
            takenOver = true;
        } else {
            entry.object->container_ = nullptr;
        }
    }
    if (takenOver)
        std::sort(staying_.begin(), staying_.end(), [](const Placed& a, const Placed& b) { return a.index < b.index; });
    placed_.clear();  // what was removed goes here

    // The frame's placements in paint order: each staying object in its place, each picture
    // with no object, the other objects new.
    placed_.reserve(wanted.size());
    auto stays = staying_.begin();
    std::vector<std::shared_ptr<Timeline>> fresh;
    for (std::size_t index : wanted) {
        const artwork::Placement& p = placements[index];
        if (stays != staying_.end() && stays->index == index)
            placed_.push_back(std::move(*stays++));
        else if (p.kind == artwork::PlacementKind::Picture)
            placed_.push_back({index, nullptr});
        else
            placed_.push_back({index, make(p, fresh)});
    }
    staying_.clear();

    const bool shown = isAttached();
    for (const auto& clip : fresh) {
        if (clip->container() != this)
            continue;  // an earlier one's first frame already moved this timeline on
        if (shown) {
            Event notice(kShownNotice);
            clip->notices_.dispatchEvent(notice);
        }
        clip->playFrom(1);
    }
}

std::shared_ptr<DisplayObject> Timeline::make(const artwork::Placement& p,
                                              std::vector<std::shared_ptr<Timeline>>& fresh)
{
    switch (p.kind) {
    case artwork::PlacementKind::TextField:
        return std::allocate_shared<TextField>(RecyclingAllocator<TextField>(), tree(), p, this);
    case artwork::PlacementKind::Clip: {
        const artwork::Symbol* inner = tree().clipSymbol(p);
        if (!inner)
            throw std::logic_error("clip \"" + p.name + "\" of unknown symbol \"" + p.symbol + "\"");
        auto clip = tree().createTimeline(*inner, &p, this);
        fresh.push_back(clip);
        return clip;
    }
    case artwork::PlacementKind::Button:
        break;
    case artwork::PlacementKind::Picture:
        throw std::logic_error("picture \"" + p.name + "\" made as an object");
    }
    return std::allocate_shared<DisplayObject>(RecyclingAllocator<DisplayObject>(), tree(), &p, this);
}

void Timeline::notifyShown()
{
    Event notice(kShownNotice);
    notices_.dispatchEvent(notice);
    // A copy: what the notice's listeners do may change what is placed.
    for (const auto& object : children()) {
        if (Timeline* clip = object->asTimeline())
            clip->notifyShown();
    }
}

}  // namespace engine
