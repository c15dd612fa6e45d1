/*
 * Turns the bridge's typed operations into a table that can be called by name with arguments whose
 * kinds are known only at run time. The operation lists in bridge_operations.h are expanded by
 * macros into one row each, and templates read the parameter types off each function to produce
 * both its listed kinds and its argument checks. A row therefore cannot disagree with the function
 * it calls.
 */
#include "frontends/script/bridge_calls.h"

#include "services/bridge_operations.h"
#include "services/vantu_sdk.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

namespace script {

namespace {

using services::VantuSDK;

// References and const are stripped first, so a Text and a const Text& parameter are the same
// kind.
template <typename Parameter>
constexpr services::WireKind kindOf()
{
    using P = std::remove_cvref_t<Parameter>;
    // Stops the build on a parameter of another type, which the last branch would otherwise list
    // as a Flag.
    static_assert(std::is_same_v<P, std::int32_t> || std::is_same_v<P, engine::Text> || std::is_same_v<P, bool>);
    if constexpr (std::is_same_v<P, std::int32_t>)
        return services::WireKind::Int;
    else if constexpr (std::is_same_v<P, engine::Text>)
        return services::WireKind::Text;
    else
        return services::WireKind::Flag;
}

// Calls Operation with args converted to its parameter types, after checking their number and
// kinds; answers what Operation returns, if anything.
template <auto Operation, typename Result, typename... Parameters, std::size_t... I>
engine::Answer invokeWith(std::string_view op, const engine::WireArgs& args, std::index_sequence<I...>)
{
    using Values = std::tuple<std::remove_cvref_t<Parameters>...>;
    // Must come before the kind check, which indexes args up to the number of parameters.
    if (args.size() != sizeof...(Parameters))
        throw std::invalid_argument(std::string(op) + ": wrong number of arguments");
    // With no parameters this fold is true, so an operation without arguments passes.
    if (!(std::holds_alternative<std::tuple_element_t<I, Values>>(args[I]) && ...))
        throw std::invalid_argument(std::string(op) + ": argument of the wrong kind");
    if constexpr (std::is_void_v<Result>) {
        Operation(std::get<std::tuple_element_t<I, Values>>(args[I])...);
        return std::nullopt;
    } else {
        return engine::WireValue(Operation(std::get<std::tuple_element_t<I, Values>>(args[I])...));
    }
}

// The row for one operation, with its argument kinds taken from the operation's own parameters.
template <auto Operation, typename Result, typename... Parameters>
BridgeCall makeCall(std::string_view op, Result (*)(Parameters...))
{
    // The lambda keeps op as a view, so the name must outlive the row; the names given below are
    // string literals.
    return {op, {kindOf<Parameters>()...}, [op](const engine::WireArgs& args) {
                return invokeWith<Operation, Result, Parameters...>(op, args, std::index_sequence_for<Parameters...>{});
            }};
}

template <auto Operation>
BridgeCall bridgeCall(std::string_view op)
{
    // Operation is given twice: as a template argument, so the call is bound at compile time, and
    // as a function pointer, from which Result and Parameters are deduced.
    return makeCall<Operation>(op, Operation);
}

}  // namespace

const std::vector<BridgeCall>& bridgeCalls()
{
// The comma is part of the macro, so the expanded lists join into one initializer. The forwarding
// form uses only the operation's name and ignores its other fields.
#define BRIDGE_CALL(op) bridgeCall<&VantuSDK::op>(#op),
#define FORWARDING_CALL(answer, op, function, parameters, wire) BRIDGE_CALL(op)
    // Built on the first call and never changed, so pointers to its rows stay valid.
    static const std::vector<BridgeCall> calls{VANTU_SDK_OWN_OPERATIONS(BRIDGE_CALL)
                                                   VANTU_SDK_FORWARDING_OPERATIONS(FORWARDING_CALL)};
#undef FORWARDING_CALL
#undef BRIDGE_CALL
    return calls;
}

const BridgeCall* findBridgeCall(std::string_view op)
{
    const auto& calls = bridgeCalls();
    const auto found = std::find_if(calls.begin(), calls.end(), [&](const BridgeCall& c) { return c.op == op; });
    return found == calls.end() ? nullptr : &*found;
}

}  // namespace script
