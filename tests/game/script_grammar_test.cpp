// The script grammar both ways: every command written by formatScriptLine reads back the same
// through parseScriptLine, and lines as people write them read as they should.
#include "game/script_grammar.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace {

using game::formatScriptLine;
using game::parseScriptLine;
using game::ScriptCommand;
using game::ScriptCommandLine;
using game::scriptText;
using game::scriptWord;

// The loop walks the game's own table of command words, not the samples, so a command added to
// that table without a sample here fails the test.
TEST(ScriptGrammar, EveryCommandReadsBackAsItWasWritten)
{
    // Each key repeats the command inside its value, and the two must agree: the lookup goes by
    // key, but the line is written from the value. The samples also carry awkward arguments: a
    // text with a quote, a backslash, a newline, a tab and a #, and an empty text, which must
    // still come back as an argument.
    const std::map<ScriptCommand, ScriptCommandLine> samples = {
        {ScriptCommand::Tick, {ScriptCommand::Tick, {scriptWord("24")}}},
        {ScriptCommand::Wait, {ScriptCommand::Wait, {scriptWord("1042")}}},
        {ScriptCommand::Click, {ScriptCommand::Click, {scriptWord("q_btn")}}},
        {ScriptCommand::Tap, {ScriptCommand::Tap, {scriptWord("360"), scriptWord("-12")}}},
        {ScriptCommand::Press, {ScriptCommand::Press, {scriptWord("w70_btn")}}},
        {ScriptCommand::Release, {ScriptCommand::Release, {}}},
        {ScriptCommand::Type, {ScriptCommand::Type, {scriptWord("txtPas10"), scriptText("31\"6\\\n\t é#")}}},
        {ScriptCommand::Insert, {ScriptCommand::Insert, {scriptWord("txtPas10"), scriptText("7 \u00e9")}}},
        {ScriptCommand::Delete, {ScriptCommand::Delete, {scriptWord("txtPas10"), scriptWord("2")}}},
        {ScriptCommand::Key, {ScriptCommand::Key, {scriptWord("back")}}},
        {ScriptCommand::Show, {ScriptCommand::Show, {}}},
        {ScriptCommand::Hide, {ScriptCommand::Hide, {}}},
        {ScriptCommand::Status, {ScriptCommand::Status, {scriptText("OnBillingSuccess"), scriptText("")}}},
        {ScriptCommand::Listen, {ScriptCommand::Listen, {scriptWord("OnAdHide")}}},
        {ScriptCommand::Call, {ScriptCommand::Call, {scriptWord("toast"), scriptText("Saved"), scriptWord("false")}}},
        {ScriptCommand::Component,
         {ScriptCommand::Component, {scriptWord("answer"), scriptWord("isMusicOn"), scriptWord("true")}}},
        {ScriptCommand::State, {ScriptCommand::State, {scriptWord("q7_btn")}}},
        {ScriptCommand::Shown, {ScriptCommand::Shown, {}}},
        {ScriptCommand::Expect, {ScriptCommand::Expect, {scriptWord("frame"), scriptWord("386"), scriptWord("held")}}},
        {ScriptCommand::Locate, {ScriptCommand::Locate, {scriptWord("q_btn")}}},
    };
    for (const auto& [command, word] : game::kScriptCommandWords) {
        const auto sample = samples.find(command);
        // Fatal, since the lines below dereference the iterator.
        ASSERT_NE(sample, samples.end()) << "no sample of " << word;
        const std::string line = formatScriptLine(sample->second);
        // "tick 24" is cut to "tick". A command without arguments has no space, so find gives npos
        // and substr keeps the whole line.
        EXPECT_EQ(line.substr(0, line.find(' ')), word);
        EXPECT_EQ(parseScriptLine(line), sample->second) << line;
    }
}

TEST(ScriptGrammar, LinesReadAsTheirCommandOrAsNothing)
{
    // An empty read means the line was accepted but holds no command; a refused line throws
    // instead, as the next test checks.
    struct Case {
        const char* line;
        std::optional<ScriptCommandLine> read;
    };
    const Case cases[] = {
        {"", std::nullopt},
        {" \t\r", std::nullopt},
        {"# a comment: tick 5", std::nullopt},
        {"  # indented, with \"an unterminated TEXT", std::nullopt},
        {"  tick\t 3 \r", ScriptCommandLine{ScriptCommand::Tick, {scriptWord("3")}}},
        {"click a#b", ScriptCommandLine{ScriptCommand::Click, {scriptWord("a#b")}}},
        {R"(type f " 31 6\u00e9" )", ScriptCommandLine{ScriptCommand::Type, {scriptWord("f"), scriptText(" 31 6é")}}},
        {R"(call share "x" null true)",
         ScriptCommandLine{ScriptCommand::Call,
                           {scriptWord("share"), scriptText("x"), scriptWord("null"), scriptWord("true")}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseScriptLine(c.line), c.read) << c.line;
}

TEST(ScriptGrammar, ALineThatIsNoCommandIsRefusedWithWhatIsWrong)
{
    // A quoted command is refused even when its word is a known one. In the last case the quotes
    // do close, but \x is no JSON escape.
    const std::pair<const char*, const char*> cases[] = {
        {R"("tick" 1)", "a line must start with a command, not a TEXT"},
        {"jump 3", "unknown command \"jump\""},
        {R"(type f "31)", R"(unterminated TEXT "31)"},
        {R"(type f "31"6)", R"(TEXT "31" runs into other characters)"},
        {R"(type f "\x")", R"(malformed TEXT "\x" (a JSON string literal is expected))"},
    };
    for (const auto& [line, message] : cases) {
        try {
            parseScriptLine(line);
            // Reached only if nothing was thrown; it is not fatal, so the remaining cases still
            // run.
            ADD_FAILURE() << line << " should be refused";
        } catch (const game::ScriptError& e) {
            // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
            EXPECT_STREQ(e.what(), message) << line;
        }
    }
}

// Here the round trip keeps the value but not the kind: what went in as a word comes back as a
// text. Written bare, "two words" would split into two arguments and an empty name would vanish.
TEST(ScriptGrammar, ANameThatIsNoPlainWordIsWrittenAsAText)
{
    for (const std::string name : {"two words", "", "\"quoted", "line\nbreak"}) {
        const ScriptCommandLine press{ScriptCommand::Press, {scriptWord(name)}};
        EXPECT_EQ(parseScriptLine(formatScriptLine(press)),
                  (ScriptCommandLine{ScriptCommand::Press, {scriptText(name)}}))
            << name;
    }
    // Only the written line is checked, as the replaced byte cannot be read back.
    EXPECT_EQ(formatScriptLine({ScriptCommand::Type, {scriptWord("f"), scriptText("\xff")}}), "type f \"\xef\xbf\xbd\"")
        << "bytes that are not UTF-8 are written as U+FFFD";
}

}  // namespace
