// Named handlers for clicks and presses. A handler's identity is its name: a handler set holds at
// most one handler of a name, so binding the same handler again changes nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a click or press handler is told: the name of the control the pointer landed on.
struct PointerNotice {
    std::string control;
};

struct NamedHandler {
    std::string name;
    std::function<void(const PointerNotice&)> run;
};

using HandlerPtr = std::shared_ptr<const NamedHandler>;

HandlerPtr makeHandler(std::string name, std::function<void(const PointerNotice&)> run);

class HandlerSet {
public:
    void add(const HandlerPtr& handler);  // no change when one of that name is there
    void remove(std::string_view name);   // no change when none of that name is there
    bool contains(std::string_view name) const;
    bool empty() const { return !first_; }
    // Visits each in the order they were added. Running handlers may change the set, so a route
    // takes its own copies first.
    template <typename Visit>
    void forEach(Visit&& visit) const
    {
        if (first_)
            visit(first_);
        for (const auto& handler : more_)
            visit(handler);
    }

private:
    // Most controls have one handler: it is kept in place, so binding it allocates nothing.
    HandlerPtr first_;
    std::vector<HandlerPtr> more_;
};

}  // namespace engine
