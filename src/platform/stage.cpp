/*
 * Runs time and input over trees of timelines. In advanceTo each pass hands over reports, then
 * fires timers or makes one tick, whichever is due first, until nothing is due by the target time.
 * Ticks reach the trees of all roots, attached or not, while drawing, hit tests and lookup by name
 * see attached roots only. Pointer input goes through press and release into route, which carries
 * it from the control up to its root. Controls are remembered between events by weak references,
 * since a handler may remove them.
 */
#include "platform/stage.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {

void collect(const std::shared_ptr<Control>& node, std::vector<std::shared_ptr<Control>>& out)
{
    out.push_back(node);
    if (auto* timeline = dynamic_cast<Timeline*>(node.get())) {
        for (const auto& child : timeline->children())
            collect(child, out);
    }
}

// Adds what `container` places, and what they place in turn, in paint order. `origin` and
// `opacity` are the container's own on the canvas.
void addPlaced(const Timeline& container, double originX, double originY, double opacity, int depth,
               DisplayList& out)
{
    // Children are placed by the container's own frame; offsets add and opacities multiply. A
    // picture at (10, 5) with alpha 0.5, in a clip at (100, 50) with alpha 0.5, lands at (110, 55)
    // with alpha 0.25. A clip's size does not scale what it holds.
    const int frame = container.frameNumber();
    container.forEachChild([&](const std::shared_ptr<Control>& object) {
        const Placement& p = *object->placement();
        Rect r = p.rectAt(frame);
        r.x += originX;
        r.y += originY;
        const double alpha = opacity * p.alphaAt(frame);
        out.push_back({object.get(), r, alpha, depth});
        if (p.kind == PlacementKind::Clip)
            addPlaced(static_cast<const Timeline&>(*object), r.x, r.y, alpha, depth + 1, out);
    });
}

bool holds(const Rect& r, double x, double y)
{
    // Right and bottom edges are outside, so of two rectangles side by side only one holds a point
    // on their shared edge.
    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

}  // namespace

Stage::Stage(Artwork artwork) : Stage(std::make_shared<const Artwork>(std::move(artwork))) {}

Stage::Stage(std::shared_ptr<const Artwork> artwork) : artwork_(std::move(artwork)) {}

Stage::~Stage() = default;

void Stage::registerClass(const std::string& symbol, TimelineFactory factory)
{
    classes_[symbol] = std::move(factory);
}

std::shared_ptr<Timeline> Stage::createTimeline(const Symbol& symbol, const Placement* placement,
                                                Timeline* parent)
{
    TimelineSetup setup{*this, symbol, placement, parent};
    auto found = classes_.find(symbol.name);
    if (found != classes_.end())
        return found->second(setup);
    return std::make_shared<Timeline>(setup);
}

std::shared_ptr<Timeline> Stage::startRoot(const std::string& symbol, bool attached)
{
    const Symbol* found = artwork_->find(symbol);
    if (!found)
        throw std::invalid_argument("the artwork has no symbol \"" + symbol + "\"");
    auto root = createTimeline(*found, nullptr, nullptr);
    // Listed before attach, which looks the root up in roots_, and attached before frame 1 is
    // entered, so shown listeners run ahead of the first frame's action.
    roots_.push_back({root, false});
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
            root.notifyShown();
        }
    }
}

void Stage::detach(Timeline& root)
{
    // The root stays in roots_ and goes on ticking; no notice is sent.
    for (auto& r : roots_) {
        if (r.timeline.get() == &root)
            r.attached = false;
    }
}

bool Stage::isAttachedRoot(const Timeline& root) const
{
    return std::any_of(roots_.begin(), roots_.end(),
                       [&](const Root& r) { return r.timeline.get() == &root && r.attached; });
}

Micros Stage::nextTickTime() const
{
    // Multiplying before dividing keeps rounding from adding up: at 30 ticks a second the third
    // tick falls at 100000, where three steps of 33333 would give 99999.
    return (ticksDone_ + 1) * 1000000 / artwork_->ticksPerSecond;
}

void Stage::advanceTo(Micros t)
{
    for (;;) {
        deliverReports();
        const Micros tickAt = nextTickTime();
        const auto due = timers_.nextDue();
        // On a tie the timer goes first: one due at 33333 fires before a tick at 33333. The loop
        // then starts over, since the timer's action may have armed another or made a report.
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
    for (const auto& r : roots_) {
        std::vector<std::shared_ptr<Control>> nodes;
        collect(r.timeline, nodes);
        for (const auto& node : nodes) {
            const auto* timeline = dynamic_cast<const Timeline*>(node.get());
            if (timeline && !timeline->isHeld())
                return true;
        }
    }
    return false;
}

void Stage::runTicks(int count)
{
    for (int i = 0; i < count; ++i)
        advanceTo(nextTickTime());
}

void Stage::setTimeout(int delayMs, std::function<void()> action)
{
    // now_ stands at the running timer's or tick's time, not at advanceTo's target: 50 ms asked
    // for in a tick at 33333 falls due at 83333.
    timers_.arm(now_ + Micros{delayMs} * 1000, std::move(action));
}

void Stage::tickAll()
{
    // Timelines made during this tick wait for the next one; those removed during it are not
    // ticked.
    std::vector<std::weak_ptr<Timeline>> order;
    for (const auto& r : roots_) {
        std::vector<std::shared_ptr<Control>> nodes;
        collect(r.timeline, nodes);
        for (const auto& node : nodes) {
            if (auto timeline = std::dynamic_pointer_cast<Timeline>(node))
                order.push_back(timeline);
        }
    }
    for (const auto& weak : order) {
        auto timeline = weak.lock();
        if (!timeline)
            continue;
        // A removed clip has lost its parent but keeps its placement, while a root was made with
        // none. So a topmost ancestor with a placement means the branch was cut off, perhaps by a
        // parent ticked just before.
        const Control* top = timeline.get();
        while (top->parent())
            top = top->parent();
        if (!top->placement())  // still in a tree that a root holds
            timeline->tick();
    }
}

void Stage::press(Control& control)
{
    pressed_ = control.weak_from_this();
    if (control.kind() == PlacementKind::TextField)
        focused_ = std::static_pointer_cast<TextField>(control.shared_from_this());
    else
        focused_.reset();
    route(control, false);
}

void Stage::release(Control* over)
{
    auto down = pressed_.lock();
    // Cleared before the route, so one press gives at most one click, and a press made by a click
    // handler is not wiped out afterwards.
    pressed_.reset();
    if (down && down.get() == over && down->isAttached())
        route(*down, true);
}

void Stage::route(Control& target, bool isClick)
{
    struct Stop {
        std::shared_ptr<Control> keep;  // alive until the route ends, even if removed on the way
        std::vector<HandlerPtr> handlers;
    };
    std::vector<Stop> stops;
    // For a click on a button in a clip in a root the order is button, clip, the clip's scene
    // handlers, root, the root's scene handlers.
    for (Control* node = &target; node; node = node->parent()) {
        auto keep = node->shared_from_this();
        if (!isClick) {
            stops.push_back({keep, node->pressHandlers().snapshot()});
            continue;
        }
        stops.push_back({keep, node->clickHandlers().snapshot()});
        if (auto* timeline = dynamic_cast<Timeline*>(node))
            stops.push_back({keep, timeline->sceneClickHandlers().snapshot()});
    }
    if (routeObserver_)
        routeObserver_(target, isClick);
    const PointerNotice notice{target.name()};
    for (const auto& stop : stops) {
        for (const auto& handler : stop.handlers)
            handler->run(notice);
    }
    if (routeDoneObserver_)
        routeDoneObserver_(target, isClick);
}

void Stage::click(Control& control)
{
    press(control);
    release(&control);
}

bool Stage::keyDown(Key key)
{
    KeyboardEvent event(key);
    application_.dispatchEvent(event);
    return event.isDefaultPrevented();
}

void Stage::deliverReports()
{
    extensions_.deliverPendingReports();
}

void Stage::log(const std::string& line)
{
    if (logSink_)
        logSink_(line);
}

std::vector<std::shared_ptr<Control>> Stage::shownObjects() const
{
    std::vector<std::shared_ptr<Control>> out;
    for (const auto& r : roots_) {
        if (r.attached)
            collect(r.timeline, out);
    }
    return out;
}

std::shared_ptr<Control> Stage::findShown(std::string_view name) const
{
    for (const auto& object : shownObjects()) {
        // A root has no placement, so it is not found by name.
        if (object->placement() && object->isControl() && object->name() == name)
            return object;
    }
    return nullptr;
}

}  // namespace platform

namespace platform {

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

std::shared_ptr<Control> Stage::hitTest(double x, double y) const
{
    const DisplayList shown = displayList();
    for (auto item = shown.rbegin(); item != shown.rend(); ++item) {
        if (!holds(item->rect, x, y))
            continue;
        // The topmost rectangle decides alone: a picture stands for the clip around it, and one
        // placed straight in a root gives null even if a control lies beneath it.
        const Control* target = item->object;
        if (!target->isControl()) {
            const Control* clip = target->parent();
            target = clip && clip->placement() ? clip : nullptr;  // a root is no clip
        }
        return target ? std::const_pointer_cast<Control>(target->shared_from_this()) : nullptr;
    }
    return nullptr;
}

TextField* Stage::focusedField() const
{
    // The field may have been removed since it was pressed, without focused_ being told.
    auto field = focused_.lock();
    return field && field->isAttached() ? field.get() : nullptr;
}

}  // namespace platform
