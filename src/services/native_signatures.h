// What each native function of the component takes and what its answer is read as, one row for
// each forwarding operation of the bridge, made from the bridge's table
// (services/bridge_operations.h). A component that stands in for the phone's answers to these:
// a function that two operations call ("share") has a row for each of its forms.
#pragma once

#include "engine/native_extension.h"

#include <string_view>
#include <vector>

namespace services {

enum class WireKind { Int, Text, Flag };
// What the operation makes of the answer: nothing, a flag, a text.
enum class AnswerKind { None, Flag, Text };

struct NativeSignature {
    std::string_view operation;
    std::string_view function;
    std::vector<WireKind> wire;  // the kinds of the wire arguments, in their order
    AnswerKind answer;

    // Whether these are the wire arguments of this form: as many, each of its kind.
    bool takes(const engine::WireArgs& args) const;
};

const std::vector<NativeSignature>& nativeSignatures();

}  // namespace services
