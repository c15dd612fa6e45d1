// When the bridge opens, keeps and closes its context on the native services component.
#include "support/bridge_fixture.h"

namespace bridge_test {
namespace {

using services::VantuEvent;

// Follows the number of contexts opened on the component to show when the bridge opens one, shares
// it and lets it go. Operations open a context on demand and later ones reuse it until dispose;
// dispose itself opens none. The bridge is called through static functions, so its state outlives
// a single call, and the tests read the effects from the fixture's component, trace and events.
// Listeners belong to the bridge and not to the context, so they outlast dispose.
TEST_F(BridgeTest, DisposeAsTheFirstOperationOpensNothing)
{
    VantuSDK::dispose();
    EXPECT_EQ(component->contextsOpened, 0);

    VantuSDK::showAd(VantuSDK::AD_MODE_BANNER, VantuSDK::AD_POS_MIDDLE_BOTTOM);
    EXPECT_EQ(component->contextsOpened, 1);
    EXPECT_EQ(trace, std::vector<std::string>{"native showAd 1 8"});
}

TEST_F(BridgeTest, IsSupportedOpensTheContextThatLaterOperationsUse)
{
    EXPECT_TRUE(VantuSDK::isSupported());
    EXPECT_EQ(component->contextsOpened, 1);
    VantuSDK::showAd(VantuSDK::AD_MODE_INTERSTITIAL, VantuSDK::AD_POS_GAME_PASSLEVEL);
    EXPECT_TRUE(VantuSDK::isSupported());
    EXPECT_EQ(component->contextsOpened, 1);
    // Only showAd leaves a line: isSupported opens the context without calling a native function.
    EXPECT_EQ(trace, std::vector<std::string>{"native showAd 2 102"});
}

TEST_F(BridgeTest, EveryOperationButDisposeOpensTheContext)
{
    const std::pair<const char*, void (*)()> operations[] = {
        {"isSupported", [] { VantuSDK::isSupported(); }},
        {"addEventListener", [] { VantuSDK::addEventListener("unused", nullptr); }},
        {"removeEventListener", [] { VantuSDK::removeEventListener("unused", nullptr); }},
        {"onQuit", [] { VantuSDK::onQuit(); }},
        {"getMoreUrl", [] { VantuSDK::getMoreUrl(); }},
    };
    for (const auto& [name, operation] : operations) {
        // Closing first makes the operation under test the one that has to open a context. The
        // count keeps growing over the loop, so it is compared with its value just before the
        // call.
        VantuSDK::dispose();
        const int before = component->contextsOpened;
        operation();
        EXPECT_EQ(component->contextsOpened, before + 1) << name;
    }
}

TEST_F(BridgeTest, WithoutTheComponentEveryOperationTriesAgain)
{
    removeComponent();
    for (int read = 0; read < 3; ++read)
        EXPECT_FALSE(VantuSDK::isSupported()) << "read " << read;
    VantuSDK::showAd(VantuSDK::AD_MODE_BANNER, VantuSDK::AD_POS_MIDDLE_BOTTOM);
    listen(VantuEvent::ON_AD_SHOW);  // still registered, though no event can come yet

    useComponent(component);
    // Putting the component in place opens nothing by itself; the next operation does.
    EXPECT_EQ(component->contextsOpened, 0);
    VantuSDK::onQuit();
    EXPECT_EQ(component->contextsOpened, 1);
    // The showAd made while the component was absent does not appear: such calls are dropped, not
    // kept for later.
    EXPECT_EQ(trace, std::vector<std::string>{"native onQuit"});
    report("OnAdShow", "");
    EXPECT_EQ(events, std::vector<std::string>{"OnAdShow null"});
}

TEST_F(BridgeTest, AfterDisposeANewContextGetsTheReportsAndTheListenersStay)
{
    listen(VantuEvent::ON_BILLING_SUCCESS);
    EXPECT_EQ(component->contextsOpened, 1);
    VantuSDK::dispose();
    // A report that comes while no context is open is lost. It does not turn up after the
    // reopening either, as the last check finds only the second one.
    report("OnBillingSuccess", "while closed");
    EXPECT_EQ(events, std::vector<std::string>{});

    EXPECT_TRUE(VantuSDK::isSupported());
    EXPECT_EQ(component->contextsOpened, 2);
    report("OnBillingSuccess", "reopened");
    EXPECT_EQ(events, std::vector<std::string>{R"(OnBillingSuccess "reopened")"});
}

TEST_F(BridgeTest, ListenerThatDisposesTheBridgeEndsItsDispatchNormally)
{
    listen(VantuEvent::ON_AD_HIDE);
    const auto closer = engine::makeListener([](engine::Event&) { VantuSDK::dispose(); });
    // The closer is added after the recording listener. The first report is still recorded, then
    // the bridge closes, and the second report finds no context, which leaves one event.
    VantuSDK::addEventListener(VantuEvent::ON_AD_HIDE, closer);
    report("OnAdHide", "");
    report("OnAdHide", "");
    EXPECT_EQ(events, std::vector<std::string>{"OnAdHide null"});
    // Dispose does not drop listeners, so the closer has to be taken off by hand or it would stay
    // registered.
    VantuSDK::removeEventListener(VantuEvent::ON_AD_HIDE, closer);
}

}  // namespace
}  // namespace bridge_test
