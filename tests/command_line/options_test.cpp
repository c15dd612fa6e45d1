// The option table read in process: what each option stores, the checks that need all of them,
// a caller that offers only some options, and the usage text made from the table. (The faults as
// the binary prints them, with its exit code, are tested by running it: tests/script.)
#include "command_line/options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

using command_line::Fault;
using command_line::Settings;

// Splits at spaces: no argument here holds one.
std::variant<Settings, Fault> parseLine(const std::string& line, const std::vector<std::string_view>* offered = nullptr)
{
    // Owns the characters that the arguments point to. Both vectors are gone when this returns, so
    // whatever parse hands back has to own its text.
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    // Filled in a second pass, once words has stopped growing: a push_back that reallocates would
    // move the strings and could leave earlier c_str() pointers dangling.
    std::vector<const char*> arguments;
    for (const std::string& word : words)
        arguments.push_back(word.c_str());
    if (offered)
        return command_line::parse(arguments, *offered);
    return command_line::parse(arguments);
}

// A line that was accepted by mistake gives "(no fault)", so a comparison with the expected
// message fails with readable text instead of std::get throwing.
std::string faultOf(const std::variant<Settings, Fault>& parsed)
{
    const auto* fault = std::get_if<Fault>(&parsed);
    return fault ? fault->message : "(no fault)";
}

TEST(Options, EachOptionStoresItsValue)
{
    struct Case {
        std::string line;
        std::function<bool(const Settings&)> holds;
    };
    // A value may follow "=" or be the next word, even one that starts with dashes: "--script
    // --hidden" stores "--hidden" as the script path and leaves hidden off. A help request wins
    // over the unknown option after it.
    const Case cases[] = {
        {"", [](const Settings& s) { return s.frontEnd == command_line::kWindow && s.artworkPath.empty(); }},
        {"--size 540x960 --fullscreen --trace --exit-after-first-frame",
         [](const Settings& s) {
             // The size is optional, so it is tested before its members are read.
             return s.size && s.size->width == 540 && s.size->height == 960 && s.fullscreen && s.trace &&
                    s.exitAfterFirstFrame;
         }},
        {"--text --record=r.txt --adverts",
         [](const Settings& s) { return s.frontEnd == command_line::kText && s.recordPath == "r.txt" && s.adverts; }},
        {"--script - --hidden --no-services --audio a.wav --screenshot=p.png --mute --no-ambience",
         [](const Settings& s) {
             return s.frontEnd == command_line::kScript && s.scriptPath == "-" && s.hidden && s.noServices &&
                    s.audioPath == "a.wav" && s.screenshotPath == "p.png" && s.mute && s.noAmbience;
         }},
        {"--artwork=--odd --script -", [](const Settings& s) { return s.artworkPath == "--odd"; }},
        {"--script --hidden", [](const Settings& s) { return s.scriptPath == "--hidden" && !s.hidden; }},
        {"--size 3x4 --", [](const Settings& s) { return s.size && s.size->width == 3 && s.size->height == 4; }},
        {"-h --fly", [](const Settings& s) { return s.request == Settings::Request::help; }},
        {"--version", [](const Settings& s) { return s.request == Settings::Request::version; }},
    };
    for (const Case& c : cases) {
        const auto parsed = parseLine(c.line);
        // Stops the test at a line that faults, because std::get on the next line would throw for
        // it.
        ASSERT_TRUE(std::holds_alternative<Settings>(parsed)) << c.line << ": " << faultOf(parsed);
        EXPECT_TRUE(c.holds(std::get<Settings>(parsed))) << c.line;
    }
}

TEST(Options, ACallerThatOffersSomeOptionsKnowsNoOther)
{
    // Offered names are written without their dashes.
    const std::vector<std::string_view> page = {"script", "trace", "adverts"};
    const auto live = parseLine("--trace --adverts", &page);
    ASSERT_TRUE(std::holds_alternative<Settings>(live)) << faultOf(live);
    EXPECT_TRUE(std::get<Settings>(live).trace && std::get<Settings>(live).adverts);
    const auto script = parseLine("--script /script", &page);
    ASSERT_TRUE(std::holds_alternative<Settings>(script)) << faultOf(script);
    EXPECT_EQ(std::get<Settings>(script).scriptPath, "/script");

    // A short name is refused along with its long one, and the fault repeats it as typed. The row
    // with both --script and --trace uses offered options, so it gets past the name check and
    // fails on the combination.
    const std::pair<std::string, std::string> refused[] = {
        {"--size 540x960", "unknown option --size"},
        {"--text", "unknown option --text"},
        {"-h", "unknown option -h"},
        {"--help", "unknown option --help"},
        {"--script /script --trace", "--trace goes with the window, not with --script"},
        {"--script", "--script needs a FILE"},
    };
    for (const auto& [line, fault] : refused)
        EXPECT_EQ(faultOf(parseLine(line, &page)), fault) << line;
}

TEST(Options, TheUsageTextListsEveryOptionOnceInTheTablesOrderWithinItsWidth)
{
    std::vector<std::string> listed;  // the long names that start the option lines
    std::istringstream lines(command_line::usageText());
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 79u) << line;
        // "      --name=VALUE  help" or "  -h, --name  help"
        const std::string_view start = std::string_view(line).substr(std::min(line.size(), std::size_t{2}));
        // The first two characters are dropped, which leaves "    --name" or "-h, --name". The
        // size is checked before indexing, and the min above keeps substr from throwing on a line
        // shorter than two.
        const bool isOption = start.starts_with("    --") || (start.size() > 4 && start[0] == '-' && start[2] == ',');
        if (isOption) {
            const auto dashes = line.find("--");
            // Cuts the name between the dashes and the first "=" or space. In "      --size=WxH"
            // the dashes are at 6 and the "=" at 12, so 12 - 6 - 2 = 4 characters, "size", are
            // taken.
            listed.push_back(line.substr(dashes + 2, line.find_first_of("= ", dashes) - dashes - 2));
        }
    }
    std::vector<std::string> table;
    for (const command_line::Option& option : command_line::options())
        table.emplace_back(option.name);
    // Comparing whole lists catches a missing option, a repeated one and a changed order alike.
    EXPECT_EQ(listed, table);
}

}  // namespace
