/*
 * Derives the shape of each forwarding operation's native call from C++ types, so that a call can
 * be checked against it. The table expands into rows whose wire and answer kinds come from
 * templates, and a type outside the supported ones stops the build. At run time, takes() compares
 * real arguments with a row through the same type mapping.
 */
#include "services/native_signatures.h"

#include "services/bridge_operations.h"
#include "services/native_functions.h"

#include <cstdint>
#include <tuple>
#include <type_traits>
#include <variant>

namespace services {

namespace {

template <typename Value>
constexpr WireKind wireKind()
{
    if constexpr (std::is_same_v<Value, std::int32_t>)
        return WireKind::Int;
    else if constexpr (std::is_same_v<Value, engine::Text>)
        return WireKind::Text;
    else if constexpr (std::is_same_v<Value, bool>)
        return WireKind::Flag;
    else
        static_assert(!sizeof(Value), "a wire value is an int, a text or a flag");
}

WireKind wireKindOf(const engine::WireValue& value)
{
    // The decay strips const and reference from v, since wireKind() matches exact types only.
    return std::visit([](const auto& v) { return wireKind<std::decay_t<decltype(v)>>(); }, value);
}

// The kinds of what a row's wire list makes of its parameters: `wireOf` takes the operation's
// parameters and answers its wire arguments as a tuple. It is never called, only looked at.
template <typename... Wire, typename... Parameters>
std::vector<WireKind> wireKinds(std::tuple<Wire...> (* /*wireOf*/)(Parameters...))
{
    return {wireKind<Wire>()...};
}

template <typename Answer>
constexpr AnswerKind answerKind()
{
    if constexpr (std::is_void_v<Answer>)
        return AnswerKind::None;
    else if constexpr (std::is_same_v<Answer, bool>)
        return AnswerKind::Flag;
    else if constexpr (std::is_same_v<Answer, engine::Text>)
        return AnswerKind::Text;
    else
        static_assert(!sizeof(Answer), "an operation answers nothing, a flag or a text");
}

}  // namespace

bool NativeSignature::takes(const engine::WireArgs& args) const
{
    if (args.size() != wire.size())
        return false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Order counts: a row of Int, Flag refuses a Flag followed by an Int.
        if (wireKindOf(args[i]) != wire[i])
            return false;
    }
    return true;
}

const std::vector<NativeSignature>& nativeSignatures()
{
// The unary plus turns the lambda into a plain function pointer, which wireKinds() needs to deduce
// its types. make_tuple decays each argument, so a const reference parameter still yields its
// value type.
#define VANTU_SDK_SIGNATURE(answer, operation, function, parameters, wire)                                             \
    NativeSignature{#operation, native_functions::VANTU_SDK_FUNCTION(function),                                        \
                    wireKinds(+[] parameters { return std::make_tuple(VANTU_SDK_UNPAREN wire); }),                     \
                    answerKind<answer>()},
    // Built on the first call and shared by every later one.
    static const std::vector<NativeSignature> signatures{VANTU_SDK_FORWARDING_OPERATIONS(VANTU_SDK_SIGNATURE)};
#undef VANTU_SDK_SIGNATURE
    return signatures;
}

}  // namespace services
