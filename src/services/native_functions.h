// The functions of the native services component, by the names they are called with. The
// bridge's forwarding table calls them by these names, and components that stand in for the
// phone's (the desktop one, the tests' own) answer to the same names from here.
#pragma once

#include <string_view>

namespace services::native_functions {

// Adverts and notices of the application's life.
inline constexpr std::string_view SHOW_AD = "showAd";
inline constexpr std::string_view HIDE_AD = "hideAd";
inline constexpr std::string_view CLOSE_BANNER = "closeBanner";
inline constexpr std::string_view ON_START = "onStart";
inline constexpr std::string_view ON_STOP = "onStop";
inline constexpr std::string_view ON_PAUSE = "onPause";
inline constexpr std::string_view ON_RESUME = "onResume";
inline constexpr std::string_view ON_DESTROY = "onDestroy";
inline constexpr std::string_view ON_QUIT = "onQuit";

// More games, web view, free coins, music, billing.
inline constexpr std::string_view SHOW_MORE = "showMoreGame";
inline constexpr std::string_view SHOW_URL_IN_WEBVIEW = "showInWebView";
inline constexpr std::string_view IS_HAS_MORE = "isHasMoreGame";
inline constexpr std::string_view GET_MORE_URL = "getMoreUrl";
inline constexpr std::string_view HAS_FREE_COIN = "hasFreeCoin";
inline constexpr std::string_view IS_MUSIC_ON = "isMusicOn";
inline constexpr std::string_view SHOW_FREE_COIN = "showFreeCoin";
inline constexpr std::string_view DO_BILLING = "doBilling";

// Game services.
inline constexpr std::string_view SIGN_IN = "signIn";
inline constexpr std::string_view SIGN_OUT = "signOut";
inline constexpr std::string_view SHOW_LEADERBOARDS = "showLeaderBoards";
inline constexpr std::string_view SHOW_ALL_LEADERBOARDS = "showAllLeaderBoards";
inline constexpr std::string_view SHOW_ACHIEVEMENTS = "showAchievements";
inline constexpr std::string_view SUBMIT_SCORE = "submitScore";
inline constexpr std::string_view UNLOCK_ACHIEVEMENT = "unlockAchievement";
inline constexpr std::string_view REVEAL_ACHIEVEMENT = "revealAchievement";
inline constexpr std::string_view INCREMENT_ACHIEVEMENT = "incrementAchievement";
inline constexpr std::string_view SAVE_TO_CLOUD = "saveToCloud";

// Sharing (one argument, or title, description and capture), short notices and dialogs.
inline constexpr std::string_view SHARE = "share";
inline constexpr std::string_view TOAST = "toast";
inline constexpr std::string_view SHOW_ALERT_DIALOG = "alertDialog";

}  // namespace services::native_functions
