/*
 * Keeps one reaction per function name and plays it back on each call; arguments play no part, and
 * a later answer() or refuse() replaces the earlier reaction.
 */
#include "components/recording_component.h"

#include <utility>

namespace components {

engine::Answer RecordingComponent::call(const std::string& function, const engine::WireArgs& /*args*/)
{
    const auto found = reactions_.find(function);
    if (found == reactions_.end())
        return std::nullopt;
    if (std::holds_alternative<Refusal>(found->second))
        throw engine::NativeCallRefused("the component has no function \"" + function + "\"");
    return std::get<engine::WireValue>(found->second);
}

// An absent Text set here still counts as an answer: call() then returns a value holding null
// text, not std::nullopt.
void RecordingComponent::answer(const std::string& function, engine::WireValue value)
{
    reactions_.insert_or_assign(function, std::move(value));
}

void RecordingComponent::refuse(const std::string& function) { reactions_.insert_or_assign(function, Refusal{}); }

}  // namespace components
