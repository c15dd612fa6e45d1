// The command line read GNU-style: `--name value` or `--name=value`, `-h`, and `--` ending the
// options. Each fault is one line; main() adds the pointer to --help.
#include "command_line/options.h"
#include "common/printable.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace command_line {

namespace {

// The options that a command line may give: every one, or those a caller offers.
class Offered {
public:
    explicit Offered(std::optional<std::span<const std::string_view>> names) : names_(names) {}

    const Option* findLong(std::string_view name) const
    {
        return find([&](const Option& o) { return o.name == name; });
    }
    const Option* findShort(char name) const
    {
        return find([&](const Option& o) { return o.shortName == name; });
    }

private:
    template <typename Matches>
    const Option* find(Matches matches) const
    {
        const auto table = options();
        const auto found = std::find_if(table.begin(), table.end(), [&](const Option& o) {
            return matches(o) && (!names_ || std::find(names_->begin(), names_->end(), o.name) != names_->end());
        });
        return found == table.end() ? nullptr : &*found;
    }

    std::optional<std::span<const std::string_view>> names_;
};

std::string longName(const Option& option) { return "--" + std::string(option.name); }

// "the window or --text": the front ends of a mask, in the order of the FrontEnd bits.
std::string frontEndList(unsigned mask)
{
    std::string list;
    for (const FrontEnd frontEnd : {kWindow, kText, kScript}) {
        if (mask & frontEnd)
            list += (list.empty() ? "" : " or ") + std::string(frontEndName(frontEnd));
    }
    return list;
}

// Which options were given, and the checks that need all of them.
struct Given {
    std::vector<const Option*> options;
    const Option* selector = nullptr;  // the one option that chose the front end, if any
};

std::optional<Fault> take(const Option& option, std::optional<std::string_view> value, Settings& settings, Given& given)
{
    const bool takesValue = !option.argument.empty();
    if (!takesValue && value)
        return Fault{longName(option) + " takes no value"};
    if (takesValue && !value)
        return Fault{longName(option) + " needs a " + std::string(option.argument)};
    if (std::find(given.options.begin(), given.options.end(), &option) != given.options.end())
        return Fault{longName(option) + " given twice"};
    if (option.selects) {
        if (given.selector && given.selector != &option)
            return Fault{longName(*given.selector) + " and " + longName(option) + " are two front ends: pick one"};
        given.selector = &option;
        settings.frontEnd = static_cast<FrontEnd>(option.selects);
    }
    given.options.push_back(&option);
    if (auto wrong = option.apply(settings, value.value_or("")))
        return Fault{*wrong};
    return std::nullopt;
}

std::variant<Settings, Fault> parseOffered(std::span<const char* const> arguments, const Offered& offered)
{
    Settings settings;
    Given given;
    for (std::size_t i = 0; i < arguments.size() && settings.request == Settings::Request::play; ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--") {
            if (i + 1 < arguments.size())
                return Fault{"unexpected argument " + common::printable(arguments[i + 1])};
            break;
        }
        const Option* option = nullptr;
        std::optional<std::string_view> value;
        if (argument.starts_with("--")) {
            const auto equals = argument.find('=');
            option = offered.findLong(argument.substr(2, equals == std::string_view::npos ? equals : equals - 2));
            if (equals != std::string_view::npos)
                value = argument.substr(equals + 1);
        } else if (argument.size() == 2 && argument[0] == '-') {
            option = offered.findShort(argument[1]);
        } else {
            return Fault{"unexpected argument " + common::printable(argument)};
        }
        if (!option)
            return Fault{"unknown option " + common::printable(argument.substr(0, argument.find('=')))};
        // A value that is not joined on comes from the next argument, whatever it looks like
        // (`--script -` reads standard input).
        if (!option->argument.empty() && !value && i + 1 < arguments.size())
            value = arguments[++i];
        if (auto fault = take(*option, value, settings, given))
            return *fault;
    }
    if (settings.request != Settings::Request::play)
        return settings;
    for (const Option* option : given.options) {
        if (!(option->frontEnds & settings.frontEnd))
            return Fault{longName(*option) + " goes with " + frontEndList(option->frontEnds) + ", not with " +
                         std::string(frontEndName(settings.frontEnd))};
    }
    return settings;
}

}  // namespace

std::string_view frontEndName(FrontEnd frontEnd)
{
    switch (frontEnd) {
    case kWindow:
        return "the window";
    case kText:
        return "--text";
    case kScript:
        return "--script";
    }
    return "?";
}

std::variant<Settings, Fault> parse(std::span<const char* const> arguments)
{
    return parseOffered(arguments, Offered(std::nullopt));
}

std::variant<Settings, Fault> parse(std::span<const char* const> arguments, std::span<const std::string_view> offered)
{
    return parseOffered(arguments, Offered(offered));
}

}  // namespace command_line
