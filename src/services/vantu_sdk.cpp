/*
 * Keeps one lazily opened context and one dispatcher as class-wide state. Support queries and
 * listener changes first try to open the context, which routes its status reports to
 * onStatusHandler(). That looks the code up in a table and dispatches a matching event. Closing
 * the context leaves the dispatcher alone, so listeners outlast it.
 */
#include "services/vantu_sdk.h"

#include "services/vantu_event.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace services {

namespace {

enum class EventData { level, absent };

// The status codes that become events. A report's code is the type of the event it becomes.
struct StatusEvent {
    std::string_view code;
    EventData data;
};

constexpr std::array<StatusEvent, 9> kStatusEvents{{
    {VantuEvent::ON_FREE_COIN_RECEIVED, EventData::level},
    {VantuEvent::ON_AD_SHOW, EventData::absent},
    {VantuEvent::ON_AD_HIDE, EventData::absent},
    {VantuEvent::ON_AD_FAILED, EventData::absent},
    {VantuEvent::ON_AD_CLICK, EventData::absent},
    {VantuEvent::ON_BILLING_TIMEOUT, EventData::level},
    {VantuEvent::ON_BILLING_SUCCESS, EventData::level},
    {VantuEvent::ON_BILLING_FAILED, EventData::level},
    {VantuEvent::ON_BILLING_CANCEL, EventData::level},
}};

}  // namespace

engine::NativeExtensions* VantuSDK::extensions = nullptr;
VantuSDK::DebugLog VantuSDK::debugLog;
std::shared_ptr<engine::ExtensionContext> VantuSDK::context;
std::unique_ptr<engine::EventDispatcher> VantuSDK::_dispatcher;

void VantuSDK::useExtensions(engine::NativeExtensions* replacement, DebugLog log)
{
    // Rebinding the same extensions keeps the open context and changes just the log; otherwise the
    // old context closes before the pointer moves on.
    if (replacement != extensions)
        dispose();
    extensions = replacement;
    debugLog = std::move(log);
}

void VantuSDK::releaseExtensions(const engine::NativeExtensions* released)
{
    // A late release by a former owner must not unbind the extensions that replaced its own.
    if (released == extensions)
        useExtensions(nullptr);
}

void VantuSDK::initExtension()
{
    // An open context is kept, so repeated calls never open a second one.
    if (context || !extensions)
        return;
    context = extensions->createContext(EXTENSION_ID);
    if (context)
        context->setStatusHandler(&VantuSDK::onStatusHandler);
}

engine::EventDispatcher& VantuSDK::dispatcher()
{
    if (!_dispatcher)
        _dispatcher = std::make_unique<engine::EventDispatcher>();
    return *_dispatcher;
}

bool VantuSDK::isSupported()
{
    initExtension();
    return context != nullptr;
}

void VantuSDK::dispose()
{
    if (!context)
        return;
    // The shared pointer is emptied first, so a nested dispose() returns at once, while the local
    // copy keeps the context alive through both calls.
    const auto closing = std::exchange(context, nullptr);
    closing->clearStatusHandler();
    closing->dispose();
}

void VantuSDK::addEventListener(const std::string& type, const engine::ListenerPtr& listener, bool useCapture,
                                std::int32_t priority, bool useWeakReference)
{
    // Opening the context here lets reports reach a listener before any operation has been called.
    initExtension();
    dispatcher().addEventListener(type, listener, useCapture, priority, useWeakReference);
}

void VantuSDK::removeEventListener(const std::string& type, const engine::ListenerPtr& listener, bool useCapture)
{
    initExtension();
    dispatcher().removeEventListener(type, listener, useCapture);
}

void VantuSDK::onStatusHandler(const std::string& code, const std::string& level)
{
    const auto found =
        std::find_if(kStatusEvents.begin(), kStatusEvents.end(), [&](const StatusEvent& s) { return s.code == code; });
    // A code outside the table is dropped without an event.
    if (found == kStatusEvents.end())
        return;
    // An empty level still counts as a text here; absent data comes only from the table's choice.
    VantuEvent event(code, found->data == EventData::level ? engine::Text(level) : std::nullopt);
    dispatcher().dispatchEvent(event);
}

}  // namespace services
