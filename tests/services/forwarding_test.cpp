// Each forwarding operation reaches its native function with its wire arguments in order, and
// returns normally whatever the component does.
#include "services/native_signatures.h"
#include "support/bridge_fixture.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>

namespace bridge_test {
namespace {

using engine::Text;
using engine::WireValue;

// Runs one table of all forwarding operations through the situations a component can create: it
// takes the call, refuses it, throws inside it, or is not there at all. A row holds the call with
// fixed arguments, the native function it should reach and the trace line it should leave, so the
// same rows serve several tests. The operation and the native function are kept apart because
// their names can differ, as with hasMoreGame and isHasMoreGame. Further tests cover extreme
// numbers, absent texts and the way queries read answers of the wrong type.
struct Forwarding {
    const char* operation;
    std::function<void()> call;
    const char* nativeFunction;
    const char* line;  // as the recording component writes it
};

// Every argument has a value of its own, so that a swapped pair shows.
const Forwarding kForwardings[] = {
    {"showAd", [] { VantuSDK::showAd(1, 102); }, "showAd", "native showAd 1 102"},
    {"hideAd", [] { VantuSDK::hideAd(1); }, "hideAd", "native hideAd 1"},
    {"closeBanner", [] { VantuSDK::closeBanner(); }, "closeBanner", "native closeBanner"},
    {"onStart", [] { VantuSDK::onStart(); }, "onStart", "native onStart"},
    {"onStop", [] { VantuSDK::onStop(); }, "onStop", "native onStop"},
    {"onPause", [] { VantuSDK::onPause(); }, "onPause", "native onPause"},
    {"onResume", [] { VantuSDK::onResume(); }, "onResume", "native onResume"},
    {"onDestroy", [] { VantuSDK::onDestroy(); }, "onDestroy", "native onDestroy"},
    {"onQuit", [] { VantuSDK::onQuit(); }, "onQuit", "native onQuit"},
    {"showMoreGame", [] { VantuSDK::showMoreGame(); }, "showMoreGame", "native showMoreGame"},
    {"showUrlInWebView", [] { VantuSDK::showUrlInWebView("http://u"); }, "showInWebView",
     R"(native showInWebView "http://u")"},
    {"hasMoreGame", [] { VantuSDK::hasMoreGame(); }, "isHasMoreGame", "native isHasMoreGame"},
    {"getMoreUrl", [] { VantuSDK::getMoreUrl(); }, "getMoreUrl", "native getMoreUrl"},
    {"hasFreeCoin", [] { VantuSDK::hasFreeCoin(); }, "hasFreeCoin", "native hasFreeCoin"},
    {"isMusicOn", [] { VantuSDK::isMusicOn(); }, "isMusicOn", "native isMusicOn"},
    {"showFreeCoin", [] { VantuSDK::showFreeCoin(); }, "showFreeCoin", "native showFreeCoin"},
    {"doBilling", [] { VantuSDK::doBilling(42); }, "doBilling", "native doBilling 42"},
    {"signIn", [] { VantuSDK::signIn(); }, "signIn", "native signIn"},
    {"signOut", [] { VantuSDK::signOut(); }, "signOut", "native signOut"},
    {"showLeaderboards", [] { VantuSDK::showLeaderboards("board"); }, "showLeaderBoards",
     R"(native showLeaderBoards "board")"},
    {"showAllLeaderboards", [] { VantuSDK::showAllLeaderboards(); }, "showAllLeaderBoards",
     "native showAllLeaderBoards"},
    {"showAchievements", [] { VantuSDK::showAchievements(); }, "showAchievements", "native showAchievements"},
    {"submitScore", [] { VantuSDK::submitScore("board", 1500); }, "submitScore", R"(native submitScore "board" 1500)"},
    {"unlockAchievement", [] { VantuSDK::unlockAchievement("ach1"); }, "unlockAchievement",
     R"(native unlockAchievement "ach1")"},
    {"revealAchievement", [] { VantuSDK::revealAchievement("ach2"); }, "revealAchievement",
     R"(native revealAchievement "ach2")"},
    {"incrementAchievement", [] { VantuSDK::incrementAchievement("ach3", 3); }, "incrementAchievement",
     R"(native incrementAchievement "ach3" 3)"},
    {"saveToCloud", [] { VantuSDK::saveToCloud("slot", "{\"k\":1}"); }, "saveToCloud",
     R"(native saveToCloud "slot" "{\"k\":1}")"},
    {"share", [] { VantuSDK::share(true); }, "share", "native share true"},
    {"shareCustom", [] { VantuSDK::shareCustom("T", "D", false); }, "share", R"(native share "T" "D" false)"},
    {"toast", [] { VantuSDK::toast("hello", true); }, "toast", R"(native toast "hello" true)"},
    {"showAlertDialog", [] { VantuSDK::showAlertDialog("T", "M", "L", "C", "R", true); }, "alertDialog",
     R"(native alertDialog "T" "M" "C" "L" "R" true)"},
};

TEST_F(BridgeTest, EveryOperationReachesItsNativeFunctionWithItsWireArgumentsInOrder)
{
    // The fixed count makes a row that is added or lost show up here, since the loops below would
    // pass over a missing one in silence.
    EXPECT_EQ(std::size(kForwardings), 31u);
    for (const Forwarding& f : kForwardings) {
        // With the trace emptied before the call, the comparison also proves that the operation
        // makes exactly one native call.
        trace.clear();
        f.call();
        EXPECT_EQ(trace, std::vector<std::string>{f.line}) << f.operation;
    }
    // All 31 operations run on the one context that the first of them opened.
    EXPECT_EQ(component->contextsOpened, 1);
}

// What a stand-in component is told each function takes is what the bridge sends it.
TEST_F(BridgeTest, EachOperationsSignatureTakesWhatItSendsAndNoOtherFormOfItsFunction)
{
    std::vector<engine::WireArgs> sent;
    // The observer copies the raw arguments, so the signatures are tried on the values themselves
    // and not on their printed form. It refers to the local vector, which has to live as long as
    // calls are observed.
    extensions().observeCalls([&](const std::string&, const engine::WireArgs& args) { sent.push_back(args); });
    freshComponent();  // contexts observe from when they are opened
    const auto& signatures = services::nativeSignatures();
    // Equal sizes go with the check in the loop: a signature without a row here, or a row without
    // a signature, would upset the count.
    ASSERT_EQ(signatures.size(), std::size(kForwardings));
    for (const Forwarding& f : kForwardings) {
        sent.clear();
        f.call();
        ASSERT_EQ(sent.size(), 1u) << f.operation;
        for (const services::NativeSignature& signature : signatures) {
            // Only signatures of the same native function are compared. For most rows that is one,
            // but share and shareCustom both call "share", one with a flag and the other with two
            // texts and a flag. Each signature must take its own form and turn the other down.
            if (signature.function != f.nativeFunction)
                continue;
            EXPECT_EQ(signature.takes(sent[0]), signature.operation == f.operation)
                << signature.operation << " against what " << f.operation << " sends";
        }
    }
}

TEST_F(BridgeTest, NumbersAndTextsPassUnchanged)
{
    // The ends of the 32-bit range would show a value that is narrowed, clamped or has its sign
    // changed on the way.
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    VantuSDK::submitScore("s", min);
    VantuSDK::submitScore("s", max);
    VantuSDK::incrementAchievement("a", min);
    VantuSDK::incrementAchievement("a", max);
    VantuSDK::doBilling(min);
    VantuSDK::doBilling(max);
    VantuSDK::showAd(VantuSDK::AD_MODE_BANNER, VantuSDK::AD_POS_GAME_PASSLEVEL);  // modes and positions are not paired
    VantuSDK::hideAd(-3);
    // An absent text must arrive as null, while the empty text in the next call must arrive as "".
    // The two are different values on the wire.
    VantuSDK::showUrlInWebView(std::nullopt);
    VantuSDK::toast("", false);
    const std::vector<std::string> expected{
        R"(native submitScore "s" -2147483648)",
        R"(native submitScore "s" 2147483647)",
        R"(native incrementAchievement "a" -2147483648)",
        R"(native incrementAchievement "a" 2147483647)",
        "native doBilling -2147483648",
        "native doBilling 2147483647",
        "native showAd 1 102",
        "native hideAd -3",
        "native showInWebView null",
        R"(native toast "" false)",
    };
    EXPECT_EQ(trace, expected);
}

TEST_F(BridgeTest, RefusedCallsReturnNormallyAndAreNotRetried)
{
    // Refusals are set by native function name, not by operation. The name "share" comes up twice
    // in the table, which only repeats the same refusal.
    for (const Forwarding& f : kForwardings)
        component->refuse(f.nativeFunction);
    for (const Forwarding& f : kForwardings) {
        trace.clear();
        EXPECT_NO_THROW(f.call()) << f.operation;
        // The component records a call even when it refuses it, so a single line shows that the
        // call got there and was not tried a second time.
        EXPECT_EQ(trace, std::vector<std::string>{f.line}) << f.operation;
    }
    // A refused query falls back to the empty answer of its type: false for a flag, no value for a
    // text.
    EXPECT_FALSE(VantuSDK::hasMoreGame());
    EXPECT_EQ(VantuSDK::getMoreUrl(), std::nullopt);
    EXPECT_TRUE(VantuSDK::isSupported());  // a refusal does not close the context
    EXPECT_EQ(debugLog, std::vector<std::string>{}) << "a refusal is an answer, not a failure to tell";
}

// Fails inside every call in the way it is given.
class FailingComponent : public engine::NativeComponent {
public:
    using Fail = std::function<void(const std::string& function)>;
    explicit FailingComponent(Fail fail) : fail_(std::move(fail)) {}
    engine::Answer call(const std::string& function, const engine::WireArgs&) override
    {
        // The given function is expected to throw. If it returns instead, the call ends as one
        // without an answer. The arguments are ignored, as the failure depends on the function
        // name at most.
        fail_(function);
        return std::nullopt;
    }

private:
    Fail fail_;
};

TEST_F(BridgeTest, CallsThatFailInsideTheComponentReturnNormallyWithOneDebugLineEach)
{
    struct Failure {
        const char* kind;
        FailingComponent::Fail fail;
        std::string told;  // what the line says of the failure, for a call of FN
    };
    // The first three kinds derive from std::exception, so the line can quote their what(). The
    // int carries no text, so a general wording has to stand in for it.
    const Failure failures[] = {
        {"std::runtime_error", [](const std::string& fn) { throw std::runtime_error(fn + " broke"); }, "FN broke"},
        {"std::bad_alloc", [](const std::string&) { throw std::bad_alloc(); }, "std::bad_alloc"},
        {"std::logic_error", [](const std::string&) { throw std::logic_error("no such state"); }, "no such state"},
        {"int", [](const std::string&) { throw 42; }, "an exception of an unknown kind"},
    };
    for (const Failure& failure : failures) {
        // The context opened on the previous component has to go first, so that the next operation
        // opens one on the new component and meets the new kind of failure.
        VantuSDK::dispose();
        useComponent(std::make_shared<FailingComponent>(failure.fail));
        for (const Forwarding& f : kForwardings) {
            debugLog.clear();
            EXPECT_NO_THROW(f.call()) << f.operation << " " << failure.kind;
            // A copy is changed, so the pattern in the table stays whole for the next row. For
            // hasMoreGame, "FN broke" becomes "isHasMoreGame broke", while the start of the line
            // still names VantuSDK.hasMoreGame: the operation comes first and the native function
            // appears only inside the brackets.
            std::string told = failure.told;
            if (const auto at = told.find("FN"); at != std::string::npos)
                told.replace(at, 2, f.nativeFunction);
            EXPECT_EQ(debugLog,
                      std::vector<std::string>{"VantuSDK." + std::string(f.operation) +
                                               ": the services component failed (" + told + "); the call is dropped"})
                << failure.kind;
        }
        // The caller cannot tell a failure from an empty answer; only the debug log does.
        EXPECT_FALSE(VantuSDK::isMusicOn());
        EXPECT_EQ(VantuSDK::getMoreUrl(), std::nullopt);
    }
}

TEST_F(BridgeTest, WithoutTheComponentOperationsDoNothingAndQueriesAnswerEmpty)
{
    removeComponent();
    for (const Forwarding& f : kForwardings)
        EXPECT_NO_THROW(f.call()) << f.operation;
    // With nobody to ask, the queries give the same empty answers as after a refusal.
    EXPECT_FALSE(VantuSDK::hasMoreGame());
    EXPECT_FALSE(VantuSDK::hasFreeCoin());
    EXPECT_FALSE(VantuSDK::isMusicOn());
    EXPECT_EQ(VantuSDK::getMoreUrl(), std::nullopt);
    EXPECT_EQ(trace, std::vector<std::string>{});
}

TEST_F(BridgeTest, FlagQueriesAreTrueOnlyForTheWireFlagTrue)
{
    struct Case {
        const char* what;
        std::optional<WireValue> answer;  // none: the component answers nothing
        bool expected;
    };
    // Only a real flag counts as true; the number 1 and the text "true" are not converted. An
    // absent text is still an answer of the wrong type, whereas in the last case no answer is set
    // at all.
    const Case cases[] = {
        {"true", WireValue(true), true},
        {"false", WireValue(false), false},
        {"the number 1", WireValue(std::int32_t{1}), false},
        {"the text \"true\"", WireValue(Text("true")), false},
        {"an absent text", WireValue(Text()), false},
        {"nothing", std::nullopt, false},
    };
    // The answer has to be set under the native name, while the query is called by the bridge's
    // own. For the first pair the two differ.
    const std::pair<const char*, bool (*)()> queries[] = {
        {"isHasMoreGame", &VantuSDK::hasMoreGame},
        {"hasFreeCoin", &VantuSDK::hasFreeCoin},
        {"isMusicOn", &VantuSDK::isMusicOn},
    };
    for (const auto& [function, query] : queries) {
        for (const Case& c : cases) {
            // A new component forgets the answer of the case before. Without it the "nothing" case
            // would get the absent text set just before it.
            freshComponent();
            if (c.answer)
                component->answer(function, *c.answer);
            EXPECT_EQ(query(), c.expected) << function << " answered " << c.what;
        }
    }
}

TEST_F(BridgeTest, GetMoreUrlAnswersTheComponentsTextAndNothingMadeUp)
{
    struct Case {
        const char* what;
        WireValue answer;
        Text expected;
    };
    // The empty text is a proper answer and stays distinct from no value. An answer that is not a
    // text gives no value and is not turned into one, so 7 does not become "7".
    const Case cases[] = {
        {"a text", WireValue(Text("http://more")), Text("http://more")},
        {"the empty text", WireValue(Text("")), Text("")},
        {"an absent text", WireValue(Text()), std::nullopt},
        {"a number", WireValue(std::int32_t{7}), std::nullopt},
        {"a flag", WireValue(true), std::nullopt},
    };
    // The component stays the same throughout: a new answer replaces the one before, and the trace
    // gathers one line per query for the count at the end.
    for (const Case& c : cases) {
        component->answer("getMoreUrl", c.answer);
        EXPECT_EQ(VantuSDK::getMoreUrl(), c.expected) << "answered " << c.what;
    }
    // Every query reaches the component anew.
    EXPECT_EQ(trace.size(), std::size(cases));
}

}  // namespace
}  // namespace bridge_test
