// How a wire value is written in a trace: ints in decimal, texts as JSON strings (null when
// absent), flags as true or false.
#pragma once

#include "platform/native_extension.h"

#include <string>

namespace components {

std::string formatWireValue(const platform::WireValue& value);

}  // namespace components
