// How a wire value is written in a trace: ints in decimal, texts as JSON strings (null when
// absent), flags as true or false.
#pragma once

#include "engine/native_extension.h"

#include <string>

namespace components {

std::string formatWireValue(const engine::WireValue& value);
// A call as notes write it: `FN ARG...`.
std::string formatCall(const std::string& function, const engine::WireArgs& args);
// A call that reached a component, as the trace writes it: `native FN ARG...`.
std::string formatNativeCall(const std::string& function, const engine::WireArgs& args);

}  // namespace components
