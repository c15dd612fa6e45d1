/*
 * Makes named handlers and keeps sets of them in the order they were added. first_ is filled
 * before more_, and more_ is empty whenever first_ is null, so empty() need only look at first_.
 */
#include "engine/handler.h"

#include "engine/recycling_allocator.h"

#include <algorithm>

namespace engine {

HandlerPtr makeHandler(std::string name, std::function<void(const PointerNotice&)> run)
{
    // Recycled: a prop clip makes its handler each time a screen shows it.
    return std::allocate_shared<const NamedHandler>(RecyclingAllocator<NamedHandler>(),
                                                    NamedHandler{std::move(name), std::move(run)});
}

void HandlerSet::add(const HandlerPtr& handler)
{
    if (contains(handler->name))
        return;
    if (!first_)
        first_ = handler;
    else
        more_.push_back(handler);
}

void HandlerSet::remove(std::string_view name)
{
    std::erase_if(more_, [&](const HandlerPtr& h) { return h->name == name; });
    if (first_ && first_->name == name) {
        first_.reset();
        // The next oldest moves up to keep that rule and the order: removing a from a, b, c leaves
        // b in first_ and c in more_.
        if (!more_.empty()) {
            first_ = more_.front();
            more_.erase(more_.begin());
        }
    }
}

bool HandlerSet::contains(std::string_view name) const
{
    return (first_ && first_->name == name) ||
           std::any_of(more_.begin(), more_.end(), [&](const HandlerPtr& h) { return h->name == name; });
}

}  // namespace engine
