// What the bridge tests share. The bridge is class-wide state: every test starts from a closed
// bridge with a fresh component registered under the bridge's identifier, and takes away the
// listeners it added.
#pragma once

#include "components/recording_component.h"
#include "components/wire_format.h"
#include "engine/native_extension.h"
#include "services/extension_id.h"
#include "services/vantu_event.h"
#include "services/vantu_sdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace services {

// Reaches the bridge's dispatcher, to see whether it exists and to set it aside.
struct VantuSDKTestPeer {
    static bool hasDispatcher() { return VantuSDK::_dispatcher != nullptr; }
    static std::unique_ptr<engine::EventDispatcher> takeDispatcher() { return std::move(VantuSDK::_dispatcher); }
    static void restoreDispatcher(std::unique_ptr<engine::EventDispatcher> dispatcher)
    {
        VantuSDK::_dispatcher = std::move(dispatcher);
    }
};

}  // namespace services

namespace bridge_test {

using services::VantuSDK;

// A recording component that also counts the contexts opened on it.
class CountingComponent : public components::RecordingComponent {
public:
    int contextsOpened = 0;

private:
    void contextOpened(const std::string&) override { ++contextsOpened; }
};

class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        extensions().observeCalls([this](const std::string& function, const engine::WireArgs& args) {
            trace.push_back(components::formatNativeCall(function, args));
        });
        VantuSDK::useExtensions(&registry_, [this](const std::string& line) { debugLog.push_back(line); });
        freshComponent();
    }

    void TearDown() override
    {
        for (const auto& [type, listener] : listeners_)
            VantuSDK::removeEventListener(type, listener);
        VantuSDK::useExtensions(nullptr);
    }

    engine::NativeExtensions& extensions() { return registry_; }

    void useComponent(std::shared_ptr<engine::NativeComponent> replacement)
    {
        extensions().registerComponent(services::kExtensionId, replacement);
        if (auto counting = std::dynamic_pointer_cast<CountingComponent>(replacement))
            component = std::move(counting);
    }

    // Closes the bridge and registers a new recording component that answers nothing.
    void freshComponent()
    {
        VantuSDK::dispose();
        useComponent(std::make_shared<CountingComponent>());
    }

    void removeComponent() { extensions().unregisterComponent(services::kExtensionId); }

    // The component sends a status report, and the game thread hands it out.
    void report(const std::string& code, const std::string& level)
    {
        component->report(code, level);
        extensions().deliverPendingReports();
    }

    // Registers a listener for type that writes "TYPE DATA" into events, DATA as in a trace.
    void listen(const std::string& type)
    {
        auto listener = engine::makeListener([this](engine::Event& e) {
            const auto* event = dynamic_cast<const services::VantuEvent*>(&e);
            if (!event) {
                events.push_back(e.type() + " is not a VantuEvent");
                return;
            }
            events.push_back(e.type() + " " + components::formatWireValue(event->data));
            if (event->bubbles() || event->cancelable())
                events.push_back(e.type() + " bubbles or is cancelable");
        });
        VantuSDK::addEventListener(type, listener);
        listeners_.emplace_back(type, std::move(listener));
    }

    std::shared_ptr<CountingComponent> component;
    std::vector<std::string> trace;
    std::vector<std::string> events;
    std::vector<std::string> debugLog;  // what the bridge told its debug log

private:
    engine::NativeExtensions registry_;
    std::vector<std::pair<std::string, engine::ListenerPtr>> listeners_;
};

}  // namespace bridge_test
