/*
 * Carries calls from contexts to native components, and status reports back the other way. Calls
 * run at once on the caller's thread, while reports wait in a queue that the registry shares with
 * its components until deliverPendingReports() hands them out. The registry and each undisposed
 * context own the component; the registry holds its contexts weakly, so a context lives only as
 * long as others keep it.
 */
#include "engine/native_extension.h"

#include <algorithm>
#include <utility>

namespace engine {

// Owned by its registry and held weakly by components, so a component that outlives the registry
// simply finds no queue. The mutex guards pending, which reporting threads fill while the game
// thread empties it.
struct ReportQueue {
    struct Pending {
        std::weak_ptr<NativeComponent> from;
        std::string code;
        std::string level;
    };
    mutable std::mutex mutex;
    std::vector<Pending> pending;
};

void NativeComponent::report(const std::string& code, const std::string& level)
{
    const std::weak_ptr<NativeComponent> self = weak_from_this();
    if (self.expired())
        return;  // not owned by a shared_ptr: no registry could tell it apart from another
    // Locks are taken in the order component, then queue; delivery holds no queue lock while
    // handlers run, so a handler may itself report.
    std::lock_guard lock(queuesMutex_);
    for (const auto& weak : queues_) {
        if (auto queue = weak.lock()) {
            std::lock_guard queued(queue->mutex);
            queue->pending.push_back({self, code, level});
        }
    }
}

void NativeComponent::joinQueue(const std::shared_ptr<ReportQueue>& queue)
{
    std::lock_guard lock(queuesMutex_);
    std::erase_if(queues_, [](const std::weak_ptr<ReportQueue>& q) { return q.expired(); });
    // A component registered under two identifiers joins the queue once; otherwise each of its
    // reports would be queued twice.
    const bool known = std::any_of(queues_.begin(), queues_.end(),
                                   [&](const std::weak_ptr<ReportQueue>& q) { return q.lock() == queue; });
    if (!known)
        queues_.push_back(queue);
}

ExtensionContext::ExtensionContext(std::shared_ptr<NativeComponent> component,
                                   std::shared_ptr<const CallObserver> observer)
    : component_(std::move(component)), observer_(std::move(observer))
{
}

Answer ExtensionContext::call(const std::string& function, const WireArgs& args)
{
    if (!component_)
        throw NativeCallRefused("call of \"" + function + "\" on a disposed extension context");
    // Held for the call, so that a component that disposes this context meanwhile stays alive.
    const std::shared_ptr<NativeComponent> component = component_;
    // Both tests are needed: observeCalls() given an empty function still stores a non-null
    // pointer. An exception from the observer keeps the call from reaching the component.
    if (observer_ && *observer_)
        (*observer_)(function, args);
    return component->call(function, args);
}

void ExtensionContext::setStatusHandler(StatusHandler handler) { statusHandler_ = std::move(handler); }

void ExtensionContext::clearStatusHandler() { statusHandler_ = nullptr; }

void ExtensionContext::dispose()
{
    statusHandler_ = nullptr;
    component_.reset();
}

NativeExtensions::NativeExtensions() : queue_(std::make_shared<ReportQueue>()) {}

void NativeExtensions::registerComponent(const std::string& extensionId, std::shared_ptr<NativeComponent> component)
{
    // A null component unregisters the identifier. Contexts already open on a component that is
    // replaced or unregistered keep it alive, and its reports still reach them.
    if (!component) {
        components_.erase(extensionId);
        return;
    }
    component->joinQueue(queue_);
    components_[extensionId] = std::move(component);
}

void NativeExtensions::unregisterComponent(const std::string& extensionId) { components_.erase(extensionId); }

void NativeExtensions::observeCalls(CallObserver observer)
{
    // A new object each time, so contexts opened earlier keep the observer they were given.
    observer_ = std::make_shared<const CallObserver>(std::move(observer));
}

std::shared_ptr<ExtensionContext> NativeExtensions::createContext(const std::string& extensionId,
                                                                  const std::string& contextType)
{
    const auto found = components_.find(extensionId);
    if (found == components_.end())
        return nullptr;
    auto context = std::make_shared<ExtensionContext>(found->second, observer_);
    // Disposed and released contexts are dropped here, so the list does not grow with every
    // context ever opened.
    std::erase_if(contexts_, [](const std::weak_ptr<ExtensionContext>& c) {
        const auto open = c.lock();
        return !open || open->disposed();
    });
    contexts_.push_back(context);
    found->second->contextOpened(contextType);
    return context;
}

void NativeExtensions::deliverPendingReports()
{
    std::vector<ReportQueue::Pending> batch;
    {
        std::lock_guard lock(queue_->mutex);
        batch.swap(queue_->pending);
    }
    // Reports made while this batch is being handed out wait for the next delivery.
    for (std::size_t i = 0; i < batch.size(); ++i) {
        const auto from = batch[i].from.lock();
        if (!from)
            continue;  // its component is gone, and so are its contexts
        // Receivers are collected before any handler runs, because a handler that opens a context
        // changes contexts_ during the walk. Such a new context does not get the current report.
        std::vector<std::shared_ptr<ExtensionContext>> receivers;
        for (const auto& weak : contexts_) {
            auto context = weak.lock();
            if (context && context->component_ == from)
                receivers.push_back(std::move(context));
        }
        try {
            for (const auto& context : receivers) {
                // A handler run earlier in this loop may have disposed the context or replaced
                // its handler; the copy lets a handler clear itself while it runs.
                if (context->component_ != from)
                    continue;
                const StatusHandler handler = context->statusHandler_;
                if (handler)
                    handler(batch[i].code, batch[i].level);
            }
        } catch (...) {
            // Keep the reports not yet handed out, ahead of any made since.
            std::lock_guard lock(queue_->mutex);
            // The report whose handler threw is not retried, even for receivers it had not
            // reached. With A, B, C in the batch, a throw on B and D reported meanwhile, the queue
            // becomes C, D.
            const auto rest = batch.begin() + static_cast<std::ptrdiff_t>(i + 1);
            queue_->pending.insert(queue_->pending.begin(), std::make_move_iterator(rest),
                                   std::make_move_iterator(batch.end()));
            throw;
        }
    }
}

// Reports of a batch now being handed out do not count, since they have already left the queue.
bool NativeExtensions::hasPendingReports() const
{
    std::lock_guard lock(queue_->mutex);
    return !queue_->pending.empty();
}

}  // namespace engine
