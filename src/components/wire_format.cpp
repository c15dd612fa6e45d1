/*
 * Builds trace text in layers: a value, then a name with its arguments, then the native prefix. A
 * call of f with 5, an absent text and true becomes `native f 5 null true`.
 */
#include "components/wire_format.h"

#include "common/json_text.h"

#include <type_traits>

namespace components {

std::string formatWireValue(const engine::WireValue& value)
{
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // Flags need their own branch: std::to_string would write true as 1.
            if constexpr (std::is_same_v<V, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<V, engine::Text>) {
                return v ? common::jsonQuoted(*v) : "null";
            } else {
                return std::to_string(v);
            }
        },
        value);
}

std::string formatCall(const std::string& function, const engine::WireArgs& args)
{
    std::string line = function;
    for (const engine::WireValue& arg : args)
        line += " " + formatWireValue(arg);
    return line;
}

std::string formatNativeCall(const std::string& function, const engine::WireArgs& args)
{
    return "native " + formatCall(function, args);
}

}  // namespace components
