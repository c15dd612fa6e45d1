// How the component's status reports become VantuEvents for the bridge's listeners.
#include "support/bridge_fixture.h"

namespace bridge_test {
namespace {

using services::VantuEvent;
using services::VantuSDKTestPeer;

// Sends status reports through the component and checks which events the bridge's listeners get
// from them. A report's code picks the event type, and its level goes along only for the free coin
// and billing codes; the ad events carry none. Codes outside the nine are dropped before a
// dispatcher is made for them. The recorded events come from listeners that have to be registered
// before the report is delivered.
TEST_F(BridgeTest, EachOfTheNineCodesBecomesOneEventOfThatType)
{
    struct Case {
        const char* code;
        const char* event;  // as listen() writes it
    };
    const Case cases[] = {
        {"OnFreeCoin", R"(OnFreeCoin "L")"},
        {"OnAdShow", "OnAdShow null"},
        {"OnAdHide", "OnAdHide null"},
        {"OnAdFailed", "OnAdFailed null"},
        {"OnAdClick", "OnAdClick null"},
        {"OnBillingTimeout", R"(OnBillingTimeout "L")"},
        {"OnBillingSuccess", R"(OnBillingSuccess "L")"},
        {"OnBillingFailed", R"(OnBillingFailed "L")"},
        {"OnBillingCancel", R"(OnBillingCancel "L")"},
    };
    // All nine types are listened to before the first report, so a code that also raised an event
    // of another type would show as an extra line.
    for (const char* type :
         {VantuEvent::ON_FREE_COIN_RECEIVED, VantuEvent::ON_AD_SHOW, VantuEvent::ON_AD_HIDE, VantuEvent::ON_AD_FAILED,
          VantuEvent::ON_AD_CLICK, VantuEvent::ON_BILLING_TIMEOUT, VantuEvent::ON_BILLING_SUCCESS,
          VantuEvent::ON_BILLING_FAILED, VantuEvent::ON_BILLING_CANCEL})
        listen(type);
    for (const Case& c : cases) {
        events.clear();
        report(c.code, "L");
        EXPECT_EQ(events, std::vector<std::string>{c.event}) << c.code;
    }
}

TEST_F(BridgeTest, LevelIsPassedUnchangedOrDroppedWholly)
{
    listen(VantuEvent::ON_FREE_COIN_RECEIVED);
    listen(VantuEvent::ON_AD_SHOW);
    listen(VantuEvent::ON_BILLING_FAILED);
    report("OnFreeCoin", "");
    report("OnAdShow", "shown at 8");
    // Ad events drop the level even when it holds text, so null is expected here. The next level
    // keeps its leading space and its line end; the expected line shows the latter escaped.
    report("OnBillingFailed", " code 7\n");
    const std::vector<std::string> expected{R"(OnFreeCoin "")", "OnAdShow null", R"(OnBillingFailed " code 7\n")"};
    EXPECT_EQ(events, expected);
}

TEST_F(BridgeTest, BillingListenerGetsOneEventPerReportInOrder)
{
    listen(VantuEvent::ON_BILLING_SUCCESS);
    // The four reports are queued first and delivered together, so the check covers their order.
    // The one of another type is left out and the repeated "second" is not merged, which leaves
    // three events.
    component->report("OnBillingSuccess", "first");
    component->report("OnBillingCancel", "other type");
    component->report("OnBillingSuccess", "second");
    component->report("OnBillingSuccess", "second");
    extensions().deliverPendingReports();
    const std::vector<std::string> expected{R"(OnBillingSuccess "first")", R"(OnBillingSuccess "second")",
                                            R"(OnBillingSuccess "second")"};
    EXPECT_EQ(events, expected);
}

// Takes the dispatcher away for the length of a test, as if none had been made yet.
class NoDispatcherYet {
public:
    NoDispatcherYet() : saved_(VantuSDKTestPeer::takeDispatcher()) {}
    // Putting the dispatcher back in the destructor returns it with its listeners however the test
    // ends, so later tests find the bridge as it was.
    ~NoDispatcherYet() { VantuSDKTestPeer::restoreDispatcher(std::move(saved_)); }

private:
    std::unique_ptr<engine::EventDispatcher> saved_;
};

TEST_F(BridgeTest, OtherCodesAreDroppedAndMakeNoDispatcher)
{
    const NoDispatcherYet none;
    // This opens the context. Without one the reports would get nowhere, and the check for a
    // missing dispatcher would pass for the wrong reason.
    EXPECT_TRUE(VantuSDK::isSupported());
    // These are near misses: other letter case, a space before or after, a longer name, and the
    // empty code. The match has to be exact.
    for (const char* code : {"onadshow", "ONFREECOIN", "OnAdShow ", " OnAdShow", "OnFreeCoinReceived", "OnAdShown", ""})
        report(code, "L");
    EXPECT_FALSE(VantuSDKTestPeer::hasDispatcher());
}

TEST_F(BridgeTest, KnownCodeWithNobodyListeningMakesTheDispatcher)
{
    const NoDispatcherYet none;
    EXPECT_TRUE(VantuSDK::isSupported());
    // Opening the context does not make a dispatcher yet, so the one found at the end comes from
    // the report.
    EXPECT_FALSE(VantuSDKTestPeer::hasDispatcher());
    report("OnAdClick", "");
    EXPECT_TRUE(VantuSDKTestPeer::hasDispatcher());
}

}  // namespace
}  // namespace bridge_test
