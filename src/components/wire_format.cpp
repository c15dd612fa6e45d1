#include "components/wire_format.h"

#include <nlohmann/json.hpp>

#include <type_traits>

namespace components {

std::string formatWireValue(const engine::WireValue& value)
{
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<V, engine::Text>) {
                // Bytes that are not UTF-8 are written as U+FFFD rather than making the trace fail.
                return v ? nlohmann::json(*v).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) : "null";
            } else {
                return std::to_string(v);
            }
        },
        value);
}

std::string formatNativeCall(const std::string& function, const engine::WireArgs& args)
{
    std::string line = "native " + function;
    for (const engine::WireValue& arg : args)
        line += " " + formatWireValue(arg);
    return line;
}

}  // namespace components
