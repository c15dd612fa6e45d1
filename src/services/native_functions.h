// The functions of the native services component, by the names they are called with, made from
// the bridge's table (services/bridge_operations.h): one constant a function. Components that
// stand in for the phone's (the desktop one, the tests' own) answer to the same names.
#pragma once

#include "services/bridge_operations.h"

#include <string_view>

namespace services::native_functions {

#define VANTU_SDK_NAME_NAMED(constant, name) inline constexpr std::string_view constant = name;
#define VANTU_SDK_NAME_SAME(constant)
#define VANTU_SDK_NAME(answer, operation, function, parameters, wire) VANTU_SDK_NAME_##function
VANTU_SDK_FORWARDING_OPERATIONS(VANTU_SDK_NAME)
#undef VANTU_SDK_NAME
#undef VANTU_SDK_NAME_SAME
#undef VANTU_SDK_NAME_NAMED

}  // namespace services::native_functions
