// A native services component that does nothing but answer as it is told: by default nothing,
// or a set value, or a refusal, function by function. What reaches it is traced by whoever
// observes the registry's calls (see game/trace_writer.h), like any other component.
#pragma once

#include "engine/native_extension.h"

#include <map>
#include <string>
#include <variant>

namespace components {

class RecordingComponent : public engine::NativeComponent {
public:
    // Answers as set by answer() or refuse(); by default nothing.
    engine::Answer call(const std::string& function, const engine::WireArgs& args) override;

    // From now on, calls of function answer value.
    void answer(const std::string& function, engine::WireValue value);
    // From now on, calls of function throw engine::NativeCallRefused.
    void refuse(const std::string& function);

private:
    struct Refusal {};
    using Reaction = std::variant<Refusal, engine::WireValue>;

    std::map<std::string, Reaction> reactions_;
};

}  // namespace components
