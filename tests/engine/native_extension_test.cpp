#include "engine/native_extension.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Answer;
using engine::ExtensionContext;
using engine::NativeExtensions;
using engine::Text;
using engine::WireArgs;

// Remembers the calls it gets and answers each with the number of arguments.
class EchoComponent : public engine::NativeComponent {
public:
    Answer call(const std::string& function, const WireArgs& args) override
    {
        if (function == "missing")
            throw engine::NativeCallRefused(function);
        if (function == "broken")
            throw std::runtime_error("broken inside");
        calls.push_back({function, args});
        return engine::WireValue(static_cast<std::int32_t>(args.size()));
    }

    std::vector<std::pair<std::string, WireArgs>> calls;
    std::vector<std::string> openedTypes;

private:
    void contextOpened(const std::string& contextType) override { openedTypes.push_back(contextType); }
};

class NativeExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override { extensions().registerComponent(id, component); }

    NativeExtensions& extensions() { return registry; }

    // A context on the test's component whose status reports are written into reports as
    // "NAME CODE LEVEL".
    std::shared_ptr<ExtensionContext> open(const std::string& name)
    {
        auto context = extensions().createContext(id);
        if (context) {
            context->setStatusHandler([this, name](const std::string& code, const std::string& level) {
                reports.push_back(name + " " + code + " " + level);
            });
        }
        return context;
    }

    NativeExtensions registry;
    const std::string id = "com.example.echo";
    std::shared_ptr<EchoComponent> component = std::make_shared<EchoComponent>();
    std::vector<std::string> reports;
};

TEST_F(NativeExtensionsTest, ContextCarriesCallsAndAnswersAndTellsTheComponent)
{
    const auto context = extensions().createContext(id);
    ASSERT_NE(context, nullptr);
    const WireArgs args{std::int32_t{-7}, Text("t"), Text(), true};
    EXPECT_EQ(context->call("f", args), Answer(std::int32_t{4}));
    ASSERT_EQ(component->calls.size(), 1u);
    EXPECT_EQ(component->calls[0].first, "f");
    EXPECT_EQ(component->calls[0].second, args);

    EXPECT_THROW(context->call("missing", {}), engine::NativeCallRefused);
    EXPECT_THROW(context->call("broken", {}), std::runtime_error);

    extensions().createContext(id, "kind");
    EXPECT_EQ(component->openedTypes, (std::vector<std::string>{"", "kind"}));
}

TEST_F(NativeExtensionsTest, CreationFailsWithoutAComponentButAnOpenContextOutlivesItsRegistration)
{
    EXPECT_EQ(extensions().createContext(id + ".other"), nullptr);

    const auto context = extensions().createContext(id);
    ASSERT_NE(context, nullptr);
    extensions().unregisterComponent(id);
    EXPECT_EQ(extensions().createContext(id), nullptr);
    EXPECT_EQ(context->call("f", {}), Answer(std::int32_t{0}));

    extensions().registerComponent(id, nullptr);
    EXPECT_EQ(extensions().createContext(id), nullptr);
}

TEST_F(NativeExtensionsTest, DisposedContextRefusesCallsAndGetsNoReports)
{
    const auto context = open("a");
    context->dispose();
    EXPECT_TRUE(context->disposed());
    EXPECT_THROW(context->call("f", {}), engine::NativeCallRefused);
    component->report("code", "level");
    extensions().deliverPendingReports();
    EXPECT_EQ(reports, std::vector<std::string>{});
    EXPECT_TRUE(component->calls.empty());
}

TEST_F(NativeExtensionsTest, ReportsWaitForDeliveryAndReachTheContextsOpenThen)
{
    const auto early = open("early");
    const auto leaving = open("leaving");
    const auto cleared = open("cleared");
    component->report("one", "1");
    component->report("two", "");
    EXPECT_TRUE(extensions().hasPendingReports());
    EXPECT_EQ(reports, std::vector<std::string>{});

    const auto late = open("late");
    leaving->dispose();
    cleared->clearStatusHandler();
    extensions().deliverPendingReports();
    EXPECT_FALSE(extensions().hasPendingReports());
    EXPECT_EQ(reports, (std::vector<std::string>{"early one 1", "late one 1", "early two ", "late two "}));
}

TEST_F(NativeExtensionsTest, ReportsOfAnotherComponentDoNotArrive)
{
    const auto context = open("mine");
    const std::string otherId = id + ".other";
    const auto other = std::make_shared<EchoComponent>();
    extensions().registerComponent(otherId, other);
    const auto otherContext = extensions().createContext(otherId);
    other->report("theirs", "x");
    component->report("ours", "y");
    extensions().deliverPendingReports();
    extensions().unregisterComponent(otherId);
    EXPECT_EQ(reports, std::vector<std::string>{"mine ours y"});
}

TEST_F(NativeExtensionsTest, ReportFromAnotherThreadIsDeliveredOnTheDeliveringThread)
{
    std::thread::id handledOn;
    const auto context = extensions().createContext(id);
    context->setStatusHandler([&](const std::string&, const std::string&) { handledOn = std::this_thread::get_id(); });
    std::thread worker([this] { component->report("done", ""); });
    worker.join();
    EXPECT_EQ(handledOn, std::thread::id());
    extensions().deliverPendingReports();
    EXPECT_EQ(handledOn, std::this_thread::get_id());
}

TEST_F(NativeExtensionsTest, HandlerMayDisposeItsContextAndReportsMadeMeanwhileWait)
{
    std::shared_ptr<ExtensionContext> context = extensions().createContext(id);
    const auto second = open("second");
    context->setStatusHandler([&](const std::string& code, const std::string&) {
        reports.push_back("first " + code);
        context->dispose();  // clears the very handler that is running
        component->report("during", "");
    });
    component->report("a", "");
    component->report("b", "");
    extensions().deliverPendingReports();
    EXPECT_EQ(reports, (std::vector<std::string>{"first a", "second a ", "second b "}));
    EXPECT_TRUE(extensions().hasPendingReports());
    extensions().deliverPendingReports();
    EXPECT_EQ(reports.back(), "second during ");
}

TEST_F(NativeExtensionsTest, HandlerThatThrowsLosesNoLaterReport)
{
    const auto context = extensions().createContext(id);
    context->setStatusHandler([&](const std::string& code, const std::string&) {
        if (code == "bad")
            throw std::runtime_error("handler failed");
        reports.push_back(code);
    });
    component->report("bad", "");
    component->report("next", "");
    EXPECT_THROW(extensions().deliverPendingReports(), std::runtime_error);
    component->report("after", "");
    extensions().deliverPendingReports();
    EXPECT_EQ(reports, (std::vector<std::string>{"next", "after"}));
}

// A component built in the given storage, so that a new one can take the very place of one just
// destroyed, as a real allocator often does.
std::shared_ptr<EchoComponent> componentIn(std::byte* storage)
{
    return std::shared_ptr<EchoComponent>(new (storage) EchoComponent, [](EchoComponent* c) { c->~EchoComponent(); });
}

TEST_F(NativeExtensionsTest, ReportOfADestroyedComponentNeverReachesOneInItsPlace)
{
    alignas(EchoComponent) static std::byte slot[sizeof(EchoComponent)];
    auto gone = componentIn(slot);
    const void* const address = gone.get();
    extensions().registerComponent("gone", gone);
    auto context = extensions().createContext("gone");
    gone->report("stale", "");
    context->dispose();
    context.reset();
    extensions().unregisterComponent("gone");
    gone.reset();

    auto newcomer = componentIn(slot);
    ASSERT_EQ(static_cast<const void*>(newcomer.get()), address) << "the newcomer must take the old place";
    extensions().registerComponent("newcomer", newcomer);
    const auto fresh = extensions().createContext("newcomer");
    fresh->setStatusHandler([&](const std::string& code, const std::string&) { reports.push_back(code); });
    extensions().deliverPendingReports();
    EXPECT_EQ(reports, std::vector<std::string>{}) << "a report of the destroyed component arrived";
    newcomer->report("fresh", "");
    extensions().deliverPendingReports();
    EXPECT_EQ(reports, std::vector<std::string>{"fresh"});
    extensions().unregisterComponent("newcomer");
}

TEST_F(NativeExtensionsTest, TwoRegistriesShareNoComponentsAndObserveTheirOwnCalls)
{
    NativeExtensions other;
    EXPECT_EQ(other.createContext(id), nullptr) << "a component registered in one registry showed up in another";

    std::vector<std::string> observed;
    extensions().observeCalls([&](const std::string& function, const WireArgs& args) {
        observed.push_back(function + " " + std::to_string(args.size()));
    });
    const auto context = extensions().createContext(id);
    context->call("f", {true});
    EXPECT_THROW(context->call("missing", {}), engine::NativeCallRefused);
    EXPECT_EQ(observed, (std::vector<std::string>{"f 1", "missing 0"})) << "a refused call reached the component too";

    other.registerComponent(id, component);
    other.createContext(id)->call("g", {});
    EXPECT_EQ(observed.size(), 2u) << "a call in the other registry was observed here";
}

}  // namespace
