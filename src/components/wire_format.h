// How a wire value is written in a trace: ints in decimal, texts as JSON strings (null when
// absent), flags as true or false.
#pragma once

#include "platform/native_extension.h"

#include <string>

namespace components {

std::string formatWireValue(const platform::WireValue& value);
// A call that reached a component, as the trace writes it: `native FN ARG...`.
std::string formatNativeCall(const std::string& function, const platform::WireArgs& args);

}  // namespace components
