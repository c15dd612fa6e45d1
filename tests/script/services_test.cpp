// The services bridge through the script driver: every operation on the wire, answers, refusals
// and status reports turned into events.
#include "support/run_script.h"

#include <gtest/gtest.h>

using namespace script_test;
using Lines = std::vector<std::string>;

namespace {

// One row ties a script call to its trace line. The two differ where the native name or the
// argument order differs: showUrlInWebView arrives as showInWebView, shareCustom as share, and
// showAlertDialog passes "C" ahead of "L".
struct Wire {
    const char* call;    // the script's call line, after "call "
    const char* native;  // the trace line it must give, after "native "
};

// Every forwarding operation, with the wire arguments in the order the component gets them.
const Wire kOperations[] = {
    {"showAd 1 102", "showAd 1 102"},
    {"hideAd 1", "hideAd 1"},
    {"closeBanner", "closeBanner"},
    {"onStart", "onStart"},
    {"onStop", "onStop"},
    {"onPause", "onPause"},
    {"onResume", "onResume"},
    {"onDestroy", "onDestroy"},
    {"onQuit", "onQuit"},
    {"showMoreGame", "showMoreGame"},
    {"showUrlInWebView \"https://example.test/a b\"", "showInWebView \"https://example.test/a b\""},
    {"hasMoreGame", "isHasMoreGame"},
    {"getMoreUrl", "getMoreUrl"},
    {"hasFreeCoin", "hasFreeCoin"},
    {"isMusicOn", "isMusicOn"},
    {"showFreeCoin", "showFreeCoin"},
    {"doBilling -2147483648", "doBilling -2147483648"},
    {"signIn", "signIn"},
    {"signOut", "signOut"},
    {"showLeaderboards \"board\"", "showLeaderBoards \"board\""},
    {"showAllLeaderboards", "showAllLeaderBoards"},
    {"showAchievements", "showAchievements"},
    {"submitScore \"board\" 2147483647", "submitScore \"board\" 2147483647"},
    {"unlockAchievement \"a1\"", "unlockAchievement \"a1\""},
    {"revealAchievement \"a2\"", "revealAchievement \"a2\""},
    {"incrementAchievement \"a3\" -2147483648", "incrementAchievement \"a3\" -2147483648"},
    {"saveToCloud \"slot\" \"{\\\"x\\\":1}\"", "saveToCloud \"slot\" \"{\\\"x\\\":1}\""},
    {"share true", "share true"},
    {"shareCustom \"T\" \"D\" false", "share \"T\" \"D\" false"},
    {"toast \"hi\" true", "toast \"hi\" true"},
    {"showAlertDialog \"T\" \"M\" \"L\" \"C\" \"R\" true", "alertDialog \"T\" \"M\" \"C\" \"L\" \"R\" true"},
};

// All rows run in one script, so comparing the whole list also checks that the calls arrive in the
// order made, with nothing extra between them.
TEST(Services, EveryOperationReachesItsNativeFunctionWithItsWireArgumentsInOrder)
{
    std::string steps;
    Lines want;
    for (const Wire& op : kOperations) {
        steps += std::string("call ") + op.call + "\n";
        want.push_back(std::string("native ") + op.native);
    }
    // Run with the default settings, under which a component is present and start-up asks for its
    // banner.
    auto run = runScript(steps);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    Lines natives = only(run.trace, "native ");
    // That request precedes all the scripted calls, so it is the first native line. It must go
    // before the comparison, as want holds nothing but the table's rows.
    natives.erase(natives.begin());  // the start-up banner
    EXPECT_EQ(natives, want);
    // In table order these are hasMoreGame, getMoreUrl, hasFreeCoin and isMusicOn. The missing
    // answer becomes null for the text query and false for the three yes-or-no queries.
    EXPECT_EQ(only(run.trace, "answer "), (Lines{"answer false", "answer null", "answer false", "answer false"}))
        << "the four queries, with a component that answers nothing";
}

// Runs the same table without a component, so each row added there is also checked for staying
// silent here.
TEST(Services, WithoutAComponentNothingIsCalledAndQueriesGiveTheirEmptyAnswers)
{
    std::string steps;
    for (const Wire& op : kOperations)
        steps += std::string("call ") + op.call + "\n";
    // The added isSupported call gives the fifth answer, after the four queries of the table.
    auto run = runScript(steps + "call isSupported\n", false, /*services=*/false);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // Not even the start-up banner is asked for.
    EXPECT_TRUE(only(run.trace, "native ").empty());
    EXPECT_EQ(only(run.trace, "answer "),
              (Lines{"answer false", "answer null", "answer false", "answer false", "answer false"}));
}

TEST(Services, AnswersRefusalsAndAComponentThatComesAndGoes)
{
    // Answers are not converted between types. For isMusicOn the number 1 and the text "true" both
    // give false, and just a real true counts. For getMoreUrl an empty text is a valid answer and
    // stays "", while the number 7 gives null. A refused query falls back to false, and a refused
    // toast leaves the script running. The dispose matters: it closes the open context, so the
    // next isSupported has to look for the component again and finds it absent.
    auto run = runScript("component answer isMusicOn 1\ncall isMusicOn\n"
                         "component answer isMusicOn \"true\"\ncall isMusicOn\n"
                         "component answer isMusicOn true\ncall isMusicOn\n"
                         "component answer getMoreUrl \"\"\ncall getMoreUrl\n"
                         "component answer getMoreUrl 7\ncall getMoreUrl\n"
                         "component refuse hasFreeCoin\ncall hasFreeCoin\n"
                         "component refuse toast\ncall toast \"x\" false\n"
                         "call dispose\ncomponent absent\ncall isSupported\ncall onStart\n"
                         "component present\ncall isSupported\ncall onStart\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(only(run.trace, "answer "), (Lines{"answer false", "answer false", "answer true", "answer \"\"",
                                                 "answer null", "answer false", "answer false", "answer true"}));
    EXPECT_EQ(run.trace.back(), "native onStart");
    // The first onStart has no component to reach and is dropped rather than kept for later, so
    // one line remains, from the call after the component came back.
    EXPECT_EQ(only(run.trace, "native onStart").size(), 1u) << "the call made while the component was absent";
}

TEST(Services, AComponentMadePresentByOneRunIsGoneForTheNext)
{
    // This run starts without a component and adds one by script, so its onStart gets through.
    auto first = runScript("component present\ncall onStart\n", false, /*services=*/false);
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    EXPECT_EQ(only(first.trace, "native "), (Lines{"native onStart"}));
    auto second = runScript("call isSupported\n", false, /*services=*/false);
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    // The whole trace is compared: a component left over from the first run would turn the answer
    // to true or add a native line.
    EXPECT_EQ(second.trace, (Lines{"enter 1", "answer false"}));
}

TEST(Services, StatusReportsBecomeEventsForTheirListeners)
{
    // Names must match exactly, so "onadshow" and "OnAdShow " with its trailing space raise
    // nothing. The text after the name is dropped for OnAdShow, which gives null, but passed on
    // for OnFreeCoin, even when empty, and for OnBillingSuccess. Each report makes its own event,
    // and OnAdHide leaves no line because nothing listens for it.
    auto run = runScript("listen OnAdShow\nlisten OnFreeCoin\nlisten OnBillingSuccess\n"
                         "status \"OnAdShow\" \"banner\"\nstatus \"OnFreeCoin\" \"\"\nstatus \"onadshow\" \"x\"\n"
                         "status \"OnAdShow \" \"x\"\nstatus \"OnBillingSuccess\" \"first\"\n"
                         "status \"OnBillingSuccess\" \"second\"\nstatus \"OnAdHide\" \"nobody listens\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(only(run.trace, "event "),
              (Lines{"event OnAdShow null", "event OnFreeCoin \"\"", "event OnBillingSuccess \"first\"",
                     "event OnBillingSuccess \"second\""}));
}

}  // namespace
