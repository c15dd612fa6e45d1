// A native services component that does nothing but record: it writes each call it receives as
// a trace line `native FN ARG...`, and answers or refuses calls as it is told.
#pragma once

#include "platform/native_extension.h"

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace components {

class RecordingComponent : public platform::NativeComponent {
public:
    using TraceSink = std::function<void(const std::string&)>;

    explicit RecordingComponent(TraceSink sink);

    // Writes the trace line, then answers as set by answer() or refuse(); by default nothing.
    platform::Answer call(const std::string& function, const platform::WireArgs& args) override;

    // From now on, calls of function answer value.
    void answer(const std::string& function, platform::WireValue value);
    // From now on, calls of function throw platform::NativeCallRefused.
    void refuse(const std::string& function);

private:
    struct Refusal {};
    using Reaction = std::variant<Refusal, platform::WireValue>;

    TraceSink sink_;
    std::map<std::string, Reaction> reactions_;
};

}  // namespace components
