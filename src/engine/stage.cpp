#include "engine/stage.h"

#include "engine/recycling_allocator.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

// Adds the timeline and every timeline its tree holds, parents first, in paint order.
template <typename Add>
void eachTimeline(Timeline& timeline, Add& add)
{
    add(timeline);
    timeline.forEachChild([&](const std::shared_ptr<DisplayObject>& object) {
        if (Timeline* clip = object->asTimeline())
            eachTimeline(*clip, add);
    });
}

void addShown(DisplayObject& object, std::vector<DisplayObject*>& out)
{
    out.push_back(&object);
    if (const Timeline* timeline = object.asTimeline())
        timeline->forEachChild([&](const std::shared_ptr<DisplayObject>& child) { addShown(*child, out); });
}

// Still in a tree that a root holds: a removed object, or one inside it, has a top with a placement.
bool inRootTree(const DisplayObject& object)
{
    const DisplayObject* top = &object;
    while (top->container())
        top = top->container();
    return !top->placement();
}

// Adds what `container` places, and what they place in turn, in paint order. `origin` and
// `opacity` are the container's own on the canvas.
void addPlaced(const Timeline& container, double originX, double originY, double opacity, int depth, DisplayList& out)
{
    const int frame = container.frameNumber();
    container.forEachPlaced([&](const artwork::Placement& p, const DisplayObject* object) {
        artwork::Rect r = p.rectAt(frame);
        r.x += originX;
        r.y += originY;
        const double alpha = opacity * p.alphaAt(frame);
        out.push_back({&p, object, &container, r, alpha, depth});
        if (p.kind == artwork::PlacementKind::Clip)
            addPlaced(static_cast<const Timeline&>(*object), r.x, r.y, alpha, depth + 1, out);
    });
}

bool holds(const artwork::Rect& r, double x, double y)
{
    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

}  // namespace

Stage::Stage(artwork::Artwork artwork) : Stage(std::make_shared<const artwork::Artwork>(std::move(artwork))) {}

Stage::Stage(std::shared_ptr<const artwork::Artwork> artwork) : artwork_(std::move(artwork)) {}

Stage::~Stage() = default;

void Stage::registerClass(const std::string& symbol, TimelineFactory factory) { classes_[symbol] = std::move(factory); }

std::shared_ptr<Timeline> Stage::createTimeline(const artwork::Symbol& symbol, const artwork::Placement* placement,
                                                Timeline* container)
{
    TimelineSetup setup{*this, *this, symbol, placement, container};
    auto found = classes_.find(symbol.name);
    if (found != classes_.end())
        return found->second(setup);
    return std::allocate_shared<Timeline>(RecyclingAllocator<Timeline>(), setup);
}

const artwork::Symbol* Stage::clipSymbol(const artwork::Placement& clip)
{
    const auto [at, added] = clipSymbols_.try_emplace(&clip, nullptr);
    if (added)
        at->second = artwork_->find(clip.symbol);
    return at->second;
}

std::shared_ptr<Timeline> Stage::startRoot(const std::string& symbol, bool attached)
{
    const artwork::Symbol* found = artwork_->find(symbol);
    if (!found)
        throw std::invalid_argument("the artwork has no symbol \"" + symbol + "\"");
    auto root = createTimeline(*found, nullptr, nullptr);
    roots_.push_back({root, false});
    treeChanged();
    if (attached)
        attach(*root);
    root->playFrom(1);
    return root;
}

void Stage::attach(Timeline& root)
{
    for (auto& r : roots_) {
        if (r.timeline.get() == &root && !r.attached) {
            r.attached = true;
            treeChanged();
            root.notifyShown();
        }
    }
}

void Stage::detach(Timeline& root)
{
    for (auto& r : roots_) {
        if (r.timeline.get() == &root && r.attached) {
            r.attached = false;
            treeChanged();
        }
    }
}

bool Stage::isAttachedRoot(const Timeline& root) const
{
    return std::any_of(roots_.begin(), roots_.end(),
                       [&](const Root& r) { return r.timeline.get() == &root && r.attached; });
}

Micros Stage::timeOfTick(std::int64_t tick) const
{
    return Micros{std::chrono::seconds{tick}} / artwork_->ticksPerSecond;
}

Micros Stage::nextTickTime() const { return timeOfTick(ticksDone_ + 1); }

// The clock always stands before the next tick, so `count` ticks end on the last one's time.
Micros Stage::timeAfterTicks(std::int64_t count) const { return count > 0 ? timeOfTick(ticksDone_ + count) : now_; }

void Stage::advanceTo(Micros t)
{
    for (;;) {
        deliverReports();
        const Micros tickAt = nextTickTime();
        const auto due = timers_.nextDue();
        if (due && *due <= tickAt && *due <= t) {
            now_ = std::max(now_, *due);
            timers_.fireDue(now_);
            continue;
        }
        if (tickAt > t)
            break;
        now_ = tickAt;
        ++ticksDone_;
        tickAll();
    }
    now_ = std::max(now_, t);
}

bool Stage::anyPlaying() const
{
    bool playing = false;
    auto check = [&playing](const Timeline& timeline) { playing = playing || !timeline.isHeld(); };
    for (const auto& r : roots_)
        eachTimeline(*r.timeline, check);
    return playing;
}

void Stage::runTicks(int count)
{
    for (int i = 0; i < count; ++i)
        advanceTo(nextTickTime());
}

TimerId Stage::setTimeout(std::chrono::milliseconds delay, std::function<void()> action)
{
    return timers_.arm(now_ + delay, std::move(action));
}

void Stage::tickAll()
{
    // The order is fixed when the tick starts: timelines made during this tick wait for the next
    // one, and those removed during it are not ticked.
    if (tickOrderMadeAt_ != treeChanges_) {
        tickOrder_.clear();
        auto add = [this](Timeline& timeline) { tickOrder_.push_back({timeline.weak_from_this(), &timeline}); };
        for (const auto& r : roots_)
            eachTimeline(*r.timeline, add);
        tickOrderMadeAt_ = treeChanges_;
    }
    const std::uint64_t changesBefore = treeChanges_;
    for (std::size_t i = 0; i < tickOrder_.size(); ++i) {
        const auto alive = tickOrder_[i].alive.lock();
        if (!alive)
            continue;
        Timeline& timeline = *tickOrder_[i].timeline;
        if (treeChanges_ == changesBefore || inRootTree(timeline))
            timeline.tick();
    }
}

void Stage::press(DisplayObject& control)
{
    pressed_ = control.weak_from_this();
    if (control.kind() == artwork::PlacementKind::TextField)
        focused_ = std::static_pointer_cast<TextField>(control.shared_from_this());
    else
        focused_.reset();
    route(control, false);
}

const DisplayObject* Stage::pressedControl() const
{
    const auto down = pressed_.lock();
    return down && down->isAttached() ? down.get() : nullptr;
}

void Stage::release(DisplayObject* over)
{
    auto down = pressed_.lock();
    pressed_.reset();
    if (down && down.get() == over && down->isAttached())
        route(*down, true);
}

void Stage::route(DisplayObject& target, bool isClick)
{
    // The handler sets of an object on the way: a press reaches its press handlers; a click its
    // click handlers and, for a clip, its scene-level click handlers after them.
    auto eachSet = [isClick](DisplayObject& node, const auto& visit) {
        if (!isClick) {
            visit(node.pressHandlers());
            return;
        }
        visit(node.clickHandlers());
        if (Timeline* timeline = node.asTimeline())
            visit(timeline->sceneClickHandlers());
    };
    // One stop for each handler on the way, and one for each object without any.
    std::size_t handlers = 0, stopCount = 0;
    for (DisplayObject* node = &target; node; node = node->container()) {
        std::size_t own = 0;
        eachSet(*node, [&own](const HandlerSet& set) { set.forEach([&own](const HandlerPtr&) { ++own; }); });
        handlers += own;
        stopCount += std::max<std::size_t>(own, 1);
    }

    // With handlers to run, every object on the way is kept alive until the route ends, even if
    // one of them removes it, and the handlers are those bound before the first one runs.
    struct Stop {
        std::shared_ptr<DisplayObject> keep;
        HandlerPtr handler;  // null for an object without handlers
    };
    std::vector<Stop> stops;
    if (handlers > 0) {
        stops.reserve(stopCount);
        for (DisplayObject* node = &target; node; node = node->container()) {
            const std::size_t before = stops.size();
            auto keep = node->shared_from_this();
            eachSet(*node, [&](const HandlerSet& set) {
                set.forEach([&](const HandlerPtr& handler) { stops.push_back({keep, handler}); });
            });
            if (stops.size() == before)
                stops.push_back({std::move(keep), nullptr});
        }
    }
    const PointerNotice notice{target.name()};
    for (const auto& stop : stops) {
        if (stop.handler)
            stop.handler->run(notice);
    }
    // One added meanwhile is told from the next route on; each is called as a copy, since an
    // addition may move the list.
    for (std::size_t i = 0, told = routeDoneObservers_.size(); i < told; ++i) {
        const auto observer = routeDoneObservers_[i];
        observer(target, isClick);
    }
}

bool Stage::keyDown(Key key)
{
    KeyboardEvent event(key);
    application_.dispatchEvent(event);
    return event.isDefaultPrevented();
}

void Stage::deliverReports() { extensions_.deliverPendingReports(); }

void Stage::log(const std::string& line)
{
    if (logSink_)
        logSink_(line);
}

const std::vector<DisplayObject*>& Stage::shownObjects() const
{
    if (shownMadeAt_ != treeChanges_) {
        shown_.clear();
        for (const auto& r : roots_) {
            if (r.attached)
                addShown(*r.timeline, shown_);
        }
        shownMadeAt_ = treeChanges_;
    }
    return shown_;
}

std::shared_ptr<DisplayObject> Stage::findShown(std::string_view name) const
{
    for (DisplayObject* object : shownObjects()) {
        if (object->placement() && object->name() == name)
            return object->shared_from_this();
    }
    return nullptr;
}

void Stage::displayList(DisplayList& out) const
{
    out.clear();
    for (const auto& r : roots_) {
        if (r.attached)
            addPlaced(*r.timeline, 0, 0, 1, 0, out);
    }
}

DisplayList Stage::displayList() const
{
    DisplayList out;
    displayList(out);
    return out;
}

artwork::Rect Stage::shownRect(const DisplayObject& object) const
{
    displayList(hitList_);
    for (const DisplayItem& item : hitList_) {
        if (item.object == &object)
            return item.rect;
    }
    return {};
}

std::shared_ptr<DisplayObject> Stage::hitTest(double x, double y) const
{
    displayList(hitList_);
    for (auto item = hitList_.rbegin(); item != hitList_.rend(); ++item) {
        if (!holds(item->rect, x, y))
            continue;
        // A picture hands the touch to the clip that places it; a root is no clip.
        const DisplayObject* target = item->object;
        if (!target)
            target = item->container->placement() ? item->container : nullptr;
        return target ? std::const_pointer_cast<DisplayObject>(target->shared_from_this()) : nullptr;
    }
    return nullptr;
}

TextField* Stage::focusedField() const
{
    auto field = focused_.lock();
    return field && field->isAttached() ? field.get() : nullptr;
}

}  // namespace engine
