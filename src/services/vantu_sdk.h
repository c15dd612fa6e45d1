// The services bridge: the game's one way to the native services component. It opens one native
// extension context on the component, forwards each operation as a named native call, and turns
// the component's status reports into VantuEvents for its listeners. Every member is class-wide.
//
// An operation never fails towards its caller: without the component it does nothing, and a call
// that the component refuses or fails inside is dropped (a failure with one line on the debug
// log); queries then answer false or an absent text. The next operation tries again to reach the
// component.
#pragma once

#include "engine/event_dispatcher.h"
#include "engine/native_extension.h"
#include "services/bridge_operations.h"
#include "services/extension_id.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace services {

class VantuSDK {
public:
    VantuSDK() = delete;

    static constexpr std::int32_t AD_MODE_BANNER = 1;
    static constexpr std::int32_t AD_MODE_INTERSTITIAL = 2;

    // Screen places, a three-by-three grid row by row from the top left, then game moments.
    static constexpr std::int32_t AD_POS_LEFT_TOP = 1;
    static constexpr std::int32_t AD_POS_MIDDLE_TOP = 2;
    static constexpr std::int32_t AD_POS_RIGHT_TOP = 3;
    static constexpr std::int32_t AD_POS_LEFT_MIDDLE = 4;
    static constexpr std::int32_t AD_POS_MIDDLE_MIDDLE = 5;
    static constexpr std::int32_t AD_POS_RIGHT_MIDDLE = 6;
    static constexpr std::int32_t AD_POS_LEFT_BOTTOM = 7;
    static constexpr std::int32_t AD_POS_MIDDLE_BOTTOM = 8;
    static constexpr std::int32_t AD_POS_RIGHT_BOTTOM = 9;
    static constexpr std::int32_t AD_POS_GAME_START = 100;
    static constexpr std::int32_t AD_POS_GAME_PAUSE = 101;
    static constexpr std::int32_t AD_POS_GAME_PASSLEVEL = 102;
    static constexpr std::int32_t AD_POS_GAME_CUSTOM = 103;
    static constexpr std::int32_t AD_POS_GAME_EXIT = 104;

    // Where the bridge tells of a failure of the component that it drops: the stage's debug log.
    using DebugLog = std::function<void(const std::string& line)>;

    // The native-extension mechanism through which the bridge reaches the component: the game
    // hands over its stage's at set-up, with its debug log, and takes it back (null) when it
    // ends, which closes the context. With none, every operation behaves as when the component
    // is absent.
    static void useExtensions(engine::NativeExtensions* extensions, DebugLog log = {});
    // Unbinds the bridge (closing the context) if it uses these extensions; else changes nothing.
    static void releaseExtensions(const engine::NativeExtensions* extensions);

    // True when a context on the component is open, opening one if need be.
    static bool isSupported();
    // Closes the context, if one is open; listeners stay registered.
    static void dispose();

    static void addEventListener(const std::string& type, const engine::ListenerPtr& listener, bool useCapture = false,
                                 std::int32_t priority = 0, bool useWeakReference = false);
    static void removeEventListener(const std::string& type, const engine::ListenerPtr& listener,
                                    bool useCapture = false);

    // The forwarding operations, as services/bridge_operations.h lists them: showAd(mode, pos),
    // toast(msg, isLong), showAlertDialog(title, msg, leftBtn, centerBtn, rightBtn, cancelable)...
#define VANTU_SDK_DECLARE(answer, operation, function, parameters, wire) static answer operation parameters;
    VANTU_SDK_FORWARDING_OPERATIONS(VANTU_SDK_DECLARE)
#undef VANTU_SDK_DECLARE

protected:
    // Turns a status report of the component into a VantuEvent for the listeners.
    static void onStatusHandler(const std::string& code, const std::string& level);

private:
    friend struct VantuSDKTestPeer;
    // What every forwarding operation does with its wire arguments.
    struct Forwardings;

    static constexpr const char* EXTENSION_ID = kExtensionId;
    // The native functions it calls are named in services/native_functions.h.

    // Opens the context if none is open; a failed attempt leaves none, for the next one to retry.
    static void initExtension();
    static engine::EventDispatcher& dispatcher();

    static engine::NativeExtensions* extensions;
    static DebugLog debugLog;
    static std::shared_ptr<engine::ExtensionContext> context;
    static std::unique_ptr<engine::EventDispatcher> _dispatcher;
};

}  // namespace services
