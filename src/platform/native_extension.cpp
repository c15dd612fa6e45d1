/*
 * Carries status reports from native components to the contexts opened on them, and function calls
 * the other way. A component's report only joins a queue; handlers run later, inside
 * deliverPendingReports, on the thread that calls it. The registry shares ownership of components
 * by extension id but keeps only weak references to contexts, whose holders decide how long they
 * live. The mutex guards the queue and nothing else, so registering, creating contexts and
 * delivering belong on one thread.
 */
#include "platform/native_extension.h"

#include <algorithm>
#include <utility>

namespace platform {

void NativeComponent::report(const std::string& code, const std::string& level)
{
    NativeExtensions::instance().enqueue(this, code, level);
}

ExtensionContext::ExtensionContext(std::shared_ptr<NativeComponent> component)
    : component_(std::move(component))
{
}

Answer ExtensionContext::call(const std::string& function, const WireArgs& args)
{
    if (!component_)
        throw NativeCallRefused("call of \"" + function + "\" on a disposed extension context");
    // Held for the call, so that a component that disposes this context meanwhile stays alive.
    const std::shared_ptr<NativeComponent> component = component_;
    return component->call(function, args);
}

void ExtensionContext::setStatusHandler(StatusHandler handler)
{
    statusHandler_ = std::move(handler);
}

void ExtensionContext::clearStatusHandler()
{
    statusHandler_ = nullptr;
}

void ExtensionContext::dispose()
{
    statusHandler_ = nullptr;
    component_.reset();
}

NativeExtensions& NativeExtensions::instance()
{
    static NativeExtensions extensions;
    return extensions;
}

void NativeExtensions::registerComponent(const std::string& extensionId,
                                         std::shared_ptr<NativeComponent> component)
{
    // A null component removes the id instead of being stored, so createContext can use what it
    // finds unchecked. Contexts already open hold their own reference to the component and keep
    // working.
    if (component)
        components_[extensionId] = std::move(component);
    else
        components_.erase(extensionId);
}

void NativeExtensions::unregisterComponent(const std::string& extensionId)
{
    components_.erase(extensionId);
}

std::shared_ptr<ExtensionContext> NativeExtensions::createContext(const std::string& extensionId,
                                                                  const std::string& contextType)
{
    const auto found = components_.find(extensionId);
    if (found == components_.end())
        return nullptr;
    auto context = std::make_shared<ExtensionContext>(found->second);
    // Drops contexts that have ended or been disposed, so the list does not grow with each one
    // ever made.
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
    std::vector<Pending> batch;
    {
        // Swapping frees the lock before handlers run: a handler that leads to a report comes back
        // to enqueue, which takes the same mutex.
        std::lock_guard lock(pendingMutex_);
        batch.swap(pending_);
    }
    // Reports made while this batch is being handed out wait for the next delivery.
    for (std::size_t i = 0; i < batch.size(); ++i) {
        const Pending& report = batch[i];
        // Strong references gathered before the first handler runs: a handler may call
        // createContext, which erases from and adds to contexts_ and would upset a loop over it.
        std::vector<std::shared_ptr<ExtensionContext>> receivers;
        for (const auto& weak : contexts_) {
            auto context = weak.lock();
            if (context && context->component_.get() == report.from)
                receivers.push_back(std::move(context));
        }
        try {
            for (const auto& context : receivers) {
                // A handler run earlier in this loop may have disposed the context or replaced
                // its handler; the copy lets a handler clear itself while it runs.
                if (context->component_.get() != report.from)
                    continue;
                const StatusHandler handler = context->statusHandler_;
                if (handler)
                    handler(report.code, report.level);
            }
        } catch (...) {
            // Keep the reports not yet handed out, ahead of any made since.
            std::lock_guard lock(pendingMutex_);
            // The report whose handler threw is not retried. If the second of A, B, C throws and D
            // has come in meanwhile, pending_ becomes C, D.
            const auto rest = batch.begin() + static_cast<std::ptrdiff_t>(i + 1);
            pending_.insert(pending_.begin(), std::make_move_iterator(rest),
                            std::make_move_iterator(batch.end()));
            throw;
        }
    }
}

bool NativeExtensions::hasPendingReports() const
{
    std::lock_guard lock(pendingMutex_);
    return !pending_.empty();
}

void NativeExtensions::enqueue(const NativeComponent* from, std::string code, std::string level)
{
    std::lock_guard lock(pendingMutex_);
    pending_.push_back({from, std::move(code), std::move(level)});
}

}  // namespace platform
