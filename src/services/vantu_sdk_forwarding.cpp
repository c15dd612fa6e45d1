// The forwarding operations of the services bridge: each one calls the native function that its
// row in services/bridge_operations.h names, with its parameters in the row's wire order.
#include "services/bridge_operations.h"
#include "services/native_functions.h"
#include "services/vantu_sdk.h"

#include <cstddef>
#include <exception>
#include <string>
#include <tuple>
#include <type_traits>
#include <variant>

namespace services {

using engine::Answer;
using engine::Text;

namespace {

template <typename Result, typename... Parameters>
constexpr std::size_t parameterCount(Result (*)(Parameters...))
{
    return sizeof...(Parameters);
}

}  // namespace

struct VantuSDK::Forwardings {
    static Answer callNative(std::string_view operation, std::string_view function, const engine::WireArgs& wire)
    {
        initExtension();
        if (!context)
            return std::nullopt;
        // The caller always goes on with its own steps: a refused or failed call is dropped. A
        // refusal is the component's answer that it has no such function, as when it is absent;
        // a failure inside it is told on the debug log.
        const auto open = context;  // kept alive should the component dispose the bridge meanwhile
        try {
            return open->call(std::string(function), wire);
        } catch (const engine::NativeCallRefused&) {
        } catch (const std::exception& failure) {
            logDropped(operation, failure.what());
        } catch (...) {
            logDropped(operation, "an exception of an unknown kind");
        }
        return std::nullopt;
    }

    // Never throws: with no memory left even for the line (the failure may be just that), the
    // line is left out and the game still goes on.
    static void logDropped(std::string_view operation, std::string_view failure) noexcept
    {
        try {
            if (debugLog)
                debugLog("VantuSDK." + std::string(operation) + ": the services component failed (" +
                         std::string(failure) + "); the call is dropped");
        } catch (...) {
        }
    }

    // What an operation answers from the component's answer: a flag query is true only for the
    // wire flag true, a text query answers a wire text or none.
    template <typename Result>
    static Result answerAs(const Answer& answer)
    {
        if constexpr (std::is_same_v<Result, bool>)
            return answer && std::holds_alternative<bool>(*answer) && std::get<bool>(*answer);
        else if constexpr (std::is_same_v<Result, Text>)
            return answer && std::holds_alternative<Text>(*answer) ? std::get<Text>(*answer) : std::nullopt;
        else
            static_assert(std::is_void_v<Result>, "an operation answers nothing, a flag or a text");
    }
};

#define VANTU_SDK_DEFINE(answer, operation, function, parameters, wire)                                                \
    answer VantuSDK::operation parameters                                                                              \
    {                                                                                                                  \
        static_assert(parameterCount(&VantuSDK::operation) ==                                                          \
                          std::tuple_size_v<decltype(std::make_tuple(VANTU_SDK_UNPAREN wire))>,                        \
                      "the wire arguments of " #operation " must be its parameters");                                  \
        return Forwardings::answerAs<answer>(Forwardings::callNative(                                                  \
            #operation, native_functions::VANTU_SDK_FUNCTION(function), engine::WireArgs{VANTU_SDK_UNPAREN wire}));    \
    }
VANTU_SDK_FORWARDING_OPERATIONS(VANTU_SDK_DEFINE)
#undef VANTU_SDK_DEFINE

}  // namespace services
