// The recording component's trace lines and the way it answers.
#include "components/recording_component.h"
#include "components/wire_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using components::formatNativeCall;
using components::formatWireValue;
using components::RecordingComponent;
using engine::Answer;
using engine::Text;
using engine::WireValue;

// Pins down the text form of native calls and the answering rules of the component that records
// them, on which the expected lines of the bridge tests rest. Values are formatted one by one and
// then joined behind the function's name into a single line. The component keeps one standing
// instruction per function, either an answer or a refusal, and a later one replaces it.
TEST(WireFormatTest, ValuesAreWrittenAsInTheTrace)
{
    struct Case {
        WireValue value;
        const char* expected;
    };
    const Case cases[] = {
        {std::int32_t{0}, "0"},
        {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
        {std::numeric_limits<std::int32_t>::max(), "2147483647"},
        {true, "true"},
        {false, "false"},
        {Text(), "null"},
        {Text(""), R"("")"},
        {Text("null"), R"("null")"},
        {Text("a \"q\" \\ /\n\t\x01"), R"("a \"q\" \\ /\n\t\u0001")"},
        {Text("Символ"), "\"Символ\""},
        {Text("bad \xff byte"), "\"bad \xEF\xBF\xBD byte\""},  // not UTF-8: replaced, not thrown
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatWireValue(c.value), c.expected);
}

TEST(WireFormatTest, ACallIsOneTraceLine)
{
    // Without arguments the line ends right after the name, with no space behind it.
    EXPECT_EQ(formatNativeCall("onQuit", {}), "native onQuit");
    EXPECT_EQ(formatNativeCall("alertDialog", {Text("t"), Text(), std::int32_t{-1}, false}),
              R"(native alertDialog "t" null -1 false)");
}

TEST(RecordingComponentTest, AnswersAndRefusalsAreByFunctionAndTheLastWordCounts)
{
    RecordingComponent component;
    // A function that was told nothing gives no answer, which is not the same as refusing.
    EXPECT_EQ(component.call("isMusicOn", {}), std::nullopt);

    component.answer("isMusicOn", true);
    component.answer("getMoreUrl", Text("u"));
    // Asked twice on purpose: an answer stays in force and is not used up by the first call.
    EXPECT_EQ(component.call("isMusicOn", {}), Answer(true));
    EXPECT_EQ(component.call("isMusicOn", {}), Answer(true));
    EXPECT_EQ(component.call("getMoreUrl", {}), Answer(Text("u")));
    EXPECT_EQ(component.call("hasFreeCoin", {}), std::nullopt);

    // The refusal takes the place of the earlier answer, and the answer after it lifts the refusal
    // again. That answer may also be of another type than the first, here a number after a flag.
    component.refuse("isMusicOn");
    EXPECT_THROW(component.call("isMusicOn", {}), engine::NativeCallRefused);
    component.answer("isMusicOn", std::int32_t{3});
    EXPECT_EQ(component.call("isMusicOn", {}), Answer(std::int32_t{3}));
}

}  // namespace
