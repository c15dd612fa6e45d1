// The script driver's table of the services bridge operations that `call OP ARG...` reaches.
#pragma once

#include "engine/native_extension.h"
#include "services/native_signatures.h"

#include <functional>
#include <string_view>
#include <vector>

namespace script {

struct BridgeCall {
    std::string_view op;
    std::vector<services::WireKind> args;  // the kinds of the operation's parameters, in their order
    // Calls the operation with args, which must be of the kinds listed (std::invalid_argument
    // otherwise); answers what a query or isSupported answers, nothing for the others.
    std::function<engine::Answer(const engine::WireArgs&)> invoke;
};

// Every operation of the bridge, in the order of bridge_operations.h.
const std::vector<BridgeCall>& bridgeCalls();
// The call named op, or nullptr when the bridge has no such operation.
const BridgeCall* findBridgeCall(std::string_view op);

}  // namespace script
