// The services bridge: the game's one way to the native services component. It opens one native
// extension context on the component, forwards each operation as a named native call, and turns
// the component's status reports into VantuEvents for its listeners. Every member is class-wide.
//
// An operation never fails towards its caller: without the component it does nothing, and a call
// that the component refuses or fails inside is dropped; queries then answer false or an absent
// text. The next operation tries again to reach the component.
#pragma once

#include "platform/event_dispatcher.h"
#include "platform/native_extension.h"
#include "services/extension_id.h"

#include <cstdint>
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

    // The native-extension mechanism through which the bridge reaches the component: the game
    // hands over its stage's at set-up and takes it back (null) when it ends, which closes the
    // context. With none, every operation behaves as when the component is absent.
    static void useExtensions(platform::NativeExtensions* extensions);

    // True when a context on the component is open, opening one if need be.
    static bool isSupported();
    // Closes the context, if one is open; listeners stay registered.
    static void dispose();

    static void addEventListener(const std::string& type, const platform::ListenerPtr& listener,
                                 bool useCapture = false, std::int32_t priority = 0, bool useWeakReference = false);
    static void removeEventListener(const std::string& type, const platform::ListenerPtr& listener,
                                    bool useCapture = false);

    // Adverts and notices of the application's life.
    static void showAd(std::int32_t mode, std::int32_t pos);
    static void hideAd(std::int32_t mode);
    static void closeBanner();
    static void onStart();
    static void onStop();
    static void onPause();
    static void onResume();
    static void onDestroy();
    static void onQuit();

    // More games, web view, free coins, music, billing.
    static void showMoreGame();
    static void showUrlInWebView(const platform::Text& url);
    static bool hasMoreGame();
    static platform::Text getMoreUrl();
    static bool hasFreeCoin();
    static bool isMusicOn();
    static void showFreeCoin();
    static void doBilling(std::int32_t billingId);

    // Game services.
    static void signIn();
    static void signOut();
    static void showLeaderboards(const platform::Text& id);
    static void showAllLeaderboards();
    static void showAchievements();
    static void submitScore(const platform::Text& id, std::int32_t score);
    static void unlockAchievement(const platform::Text& id);
    static void revealAchievement(const platform::Text& id);
    static void incrementAchievement(const platform::Text& id, std::int32_t num);
    static void saveToCloud(const platform::Text& id, const platform::Text& data);

    // Sharing, short notices and dialogs.
    static void share(bool capture);
    static void shareCustom(const platform::Text& title, const platform::Text& desc, bool capture);
    static void toast(const platform::Text& msg, bool isLong);
    static void showAlertDialog(const platform::Text& title, const platform::Text& msg, const platform::Text& leftBtn,
                                const platform::Text& centerBtn, const platform::Text& rightBtn, bool cancelable);

protected:
    // Turns a status report of the component into a VantuEvent for the listeners.
    static void onStatusHandler(const std::string& code, const std::string& level);

private:
    friend struct VantuSDKTestPeer;
    // The table of forwarding operations and the call that follows it.
    struct Forwardings;

    static constexpr const char* EXTENSION_ID = kExtensionId;
    // The native functions it calls are named in services/native_functions.h.

    // Opens the context if none is open; a failed attempt leaves none, for the next one to retry.
    static void initExtension();
    static platform::EventDispatcher& dispatcher();

    static platform::NativeExtensions* extensions;
    static std::shared_ptr<platform::ExtensionContext> context;
    static std::unique_ptr<platform::EventDispatcher> _dispatcher;
};

}  // namespace services
