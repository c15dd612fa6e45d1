// The native-extension mechanism: a registry of native components by extension identifier,
// filled by the front end at start-up. A context is opened on a registered component, carries
// named calls with positional wire values to it, and receives its status reports on the game
// thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// Absent text (std::nullopt) is distinct from the empty text.
using Text = std::optional<std::string>;
using WireValue = std::variant<std::int32_t, Text, bool>;
using WireArgs = std::vector<WireValue>;
// A call answers nothing (std::nullopt) or one wire value.
using Answer = std::optional<WireValue>;

// Thrown by a component that has no function of the called name.
class NativeCallRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ExtensionContext;
class NativeExtensions;
struct ReportQueue;

// A native component. Subclasses implement call(); they may throw NativeCallRefused, or any
// other exception when they fail inside a call. report() may be called from any thread: the
// report is queued by every registry the component has been registered with, and handed to the
// status handlers of the component's open contexts on the game thread, by
// NativeExtensions::deliverPendingReports(). A queued report names its component by a weak
// handle: a component destroyed meanwhile has its reports dropped, and never passes them on to
// a newcomer that happens to take its place in memory. A component must be owned by a
// std::shared_ptr to report.
class NativeComponent : public std::enable_shared_from_this<NativeComponent> {
public:
    NativeComponent() = default;
    NativeComponent(const NativeComponent&) = delete;
    NativeComponent& operator=(const NativeComponent&) = delete;
    virtual ~NativeComponent() = default;
    virtual Answer call(const std::string& function, const WireArgs& args) = 0;
    void report(const std::string& code, const std::string& level);

private:
    friend class NativeExtensions;
    // Told each time a context is opened on this component, with the context's qualifier.
    virtual void contextOpened(const std::string& /*contextType*/) {}
    void joinQueue(const std::shared_ptr<ReportQueue>& queue);

    std::mutex queuesMutex_;
    std::vector<std::weak_ptr<ReportQueue>> queues_;
};

using StatusHandler = std::function<void(const std::string& code, const std::string& level)>;
// Told of every call that reaches a component, before the component runs it.
using CallObserver = std::function<void(const std::string& function, const WireArgs& args)>;

class ExtensionContext {
public:
    ExtensionContext(std::shared_ptr<NativeComponent> component, std::shared_ptr<const CallObserver> observer = {});
    // Forwards to the component; exceptions from the component pass through to the caller.
    Answer call(const std::string& function, const WireArgs& args);
    void setStatusHandler(StatusHandler handler);
    void clearStatusHandler();
    // Detaches the handler and cuts the link to the component; later calls are refused.
    void dispose();
    bool disposed() const { return component_ == nullptr; }

private:
    friend class NativeExtensions;
    std::shared_ptr<NativeComponent> component_;
    std::shared_ptr<const CallObserver> observer_;
    StatusHandler statusHandler_;
};

// One registry belongs to each stage: two games in one process never share components,
// contexts or reports.
class NativeExtensions {
public:
    NativeExtensions();
    NativeExtensions(const NativeExtensions&) = delete;
    NativeExtensions& operator=(const NativeExtensions&) = delete;

    void registerComponent(const std::string& extensionId, std::shared_ptr<NativeComponent> component);
    void unregisterComponent(const std::string& extensionId);

    // A new context on the component registered under extensionId, or nullptr when there is
    // none. contextType is the qualifier of the context; empty for the component's default.
    std::shared_ptr<ExtensionContext> createContext(const std::string& extensionId,
                                                    const std::string& contextType = "");

    // Contexts opened from now on tell the observer of every call they carry to a component.
    void observeCalls(CallObserver observer);

    // Game thread: hands every queued status report to the status handlers of the contexts
    // that are open on its component at that moment, in the order the reports were made.
    void deliverPendingReports();
    bool hasPendingReports() const;

private:
    std::map<std::string, std::shared_ptr<NativeComponent>> components_;
    std::vector<std::weak_ptr<ExtensionContext>> contexts_;
    std::shared_ptr<ReportQueue> queue_;
    std::shared_ptr<const CallObserver> observer_;
};

}  // namespace engine
