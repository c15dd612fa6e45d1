/*
 * Keeps handlers in the order they were added, at most one to a name; the name alone identifies a
 * handler, whatever function it runs.
 */
#include "platform/handler.h"

#include <algorithm>

namespace platform {

HandlerPtr makeHandler(std::string name, std::function<void(const PointerNotice&)> run)
{
    return std::make_shared<const NamedHandler>(NamedHandler{std::move(name), std::move(run)});
}

void HandlerSet::add(const HandlerPtr& handler)
{
    // A second handler under a taken name is ignored; handler must not be null.
    if (!contains(handler->name))
        handlers_.push_back(handler);
}

void HandlerSet::remove(std::string_view name)
{
    std::erase_if(handlers_, [&](const HandlerPtr& h) { return h->name == name; });
}

bool HandlerSet::contains(std::string_view name) const
{
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const HandlerPtr& h) { return h->name == name; });
}

}  // namespace platform
