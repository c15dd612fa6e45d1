// A forwarding operation of the services bridge written as a row of data: the operation, its
// parameters, the native function it reaches and its wire arguments in order. Parameters and
// wire arguments are names separated by single spaces; the wire arguments must use each
// parameter exactly once. A row that breaks these rules does not compile.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace services {

struct ForwardingRow {
    static constexpr std::size_t kMaxParameters = 6;

    consteval ForwardingRow(std::string_view op, std::string_view parameters, std::string_view function,
                            std::string_view wireArguments)
        : operation(op), nativeFunction(function)
    {
        const Names given = split(parameters);
        const Names wire = split(wireArguments);
        if (wire.count != given.count)
            throw "the wire arguments must be the operation's parameters";
        parameterCount = given.count;
        for (std::size_t w = 0; w < wire.count; ++w) {
            const auto givenEnd = given.names.begin() + given.count;
            const auto at = std::find(given.names.begin(), givenEnd, wire.names[w]);
            if (at == givenEnd)
                throw "a wire argument names no parameter";
            wireOrder[w] = static_cast<std::size_t>(at - given.names.begin());
            for (std::size_t earlier = 0; earlier < w; ++earlier)
                if (wireOrder[earlier] == wireOrder[w])
                    throw "a parameter goes on the wire twice";
        }
    }

    std::string_view operation;
    std::string_view nativeFunction;
    std::size_t parameterCount = 0;
    // wireOrder[i] is the index of the parameter that goes in wire position i.
    std::array<std::size_t, kMaxParameters> wireOrder{};

private:
    struct Names {
        std::array<std::string_view, kMaxParameters> names{};
        std::size_t count = 0;
    };

    static consteval Names split(std::string_view list)
    {
        Names result;
        if (list.empty())
            return result;
        for (;;) {
            const std::size_t space = list.find(' ');
            const std::string_view name = list.substr(0, space);
            if (name.empty() || result.count == kMaxParameters)
                throw "bad list of names";
            result.names[result.count++] = name;
            if (space == std::string_view::npos)
                return result;
            list.remove_prefix(space + 1);
        }
    }
};

// An operation's name as a template argument, so that its row is found while compiling.
template <std::size_t N>
struct OperationName {
    consteval OperationName(const char (&name)[N]) { std::copy_n(name, N, text); }
    constexpr std::string_view view() const { return {text, N - 1}; }
    char text[N]{};
};

}  // namespace services
