/*
 * Looks each call up by function name in one map of canned reactions, where the last answer() or
 * refuse() for a name wins.
 */
#include "components/recording_component.h"

#include <utility>

namespace components {

platform::Answer RecordingComponent::call(const std::string& function, const platform::WireArgs& /*args*/)
{
    const auto found = reactions_.find(function);
    if (found == reactions_.end())
        return std::nullopt;
    // The refusal becomes an exception here, so a caller can tell it from the empty answer of a
    // function never set.
    if (std::holds_alternative<Refusal>(found->second))
        throw platform::NativeCallRefused("the component has no function \"" + function + "\"");
    return std::get<platform::WireValue>(found->second);
}

void RecordingComponent::answer(const std::string& function, platform::WireValue value)
{
    reactions_.insert_or_assign(function, std::move(value));
}

void RecordingComponent::refuse(const std::string& function) { reactions_.insert_or_assign(function, Refusal{}); }

}  // namespace components
