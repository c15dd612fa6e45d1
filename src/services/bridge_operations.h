// Every operation of the services bridge by the name its callers use, in one list: front ends
// and tools that reach operations by name (the script driver's `call`) build their tables from
// it, and the bridge checks at compile time that its forwarding table names the same operations
// in the same order.
#pragma once

#include <array>
#include <string_view>

// clang-format off
// X(name) for each operation that is not a forwarding call ...
#define VANTU_SDK_OWN_OPERATIONS(X) X(isSupported) X(dispose)

// ... and for each forwarding operation, in the order of the forwarding table.
#define VANTU_SDK_FORWARDING_OPERATIONS(X) \
    X(showAd) \
    X(hideAd) \
    X(closeBanner) \
    X(onStart) \
    X(onStop) \
    X(onPause) \
    X(onResume) \
    X(onDestroy) \
    X(onQuit) \
    X(showMoreGame) \
    X(showUrlInWebView) \
    X(hasMoreGame) \
    X(getMoreUrl) \
    X(hasFreeCoin) \
    X(isMusicOn) \
    X(showFreeCoin) \
    X(doBilling) \
    X(signIn) \
    X(signOut) \
    X(showLeaderboards) \
    X(showAllLeaderboards) \
    X(showAchievements) \
    X(submitScore) \
    X(unlockAchievement) \
    X(revealAchievement) \
    X(incrementAchievement) \
    X(saveToCloud) \
    X(share) \
    X(shareCustom) \
    X(toast) \
    X(showAlertDialog)
// clang-format on

namespace services {

#define VANTU_SDK_OPERATION_NAME(op) std::string_view(#op),
inline constexpr std::array kForwardingOperationNames{VANTU_SDK_FORWARDING_OPERATIONS(VANTU_SDK_OPERATION_NAME)};
#undef VANTU_SDK_OPERATION_NAME

}  // namespace services
