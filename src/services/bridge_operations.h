// Every operation of the services bridge, one row each. A forwarding row gives what the
// operation answers, its name, the native function it calls, its parameters and the order in
// which they go on the wire; the bridge's declarations, its forwarding code, the names of the
// native functions (services/native_functions.h), what each function takes on the wire
// (services/native_signatures.h) and the tables that reach operations by name (the script
// driver's `call`) are all made from these rows.
//
// The wire list names the parameters themselves, so a name that is not a parameter does not
// compile, one left out is an unused parameter, and the bridge checks that the wire takes as
// many values as the operation has parameters.
#pragma once

#include "engine/native_extension.h"

#include <cstdint>

// clang-format off
// X(answer, operation, native function, (parameters), (wire arguments in order)). The native
// function is NAMED(CONSTANT, "name") in the first row that calls it, and SAME(CONSTANT) in a
// later row that calls it again.
#define VANTU_SDK_FORWARDING_OPERATIONS(X) \
    /* Adverts and notices of the application's life. */ \
    X(void, showAd, NAMED(SHOW_AD, "showAd"), (std::int32_t mode, std::int32_t pos), (mode, pos)) \
    X(void, hideAd, NAMED(HIDE_AD, "hideAd"), (std::int32_t mode), (mode)) \
    X(void, closeBanner, NAMED(CLOSE_BANNER, "closeBanner"), (), ()) \
    X(void, onStart, NAMED(ON_START, "onStart"), (), ()) \
    X(void, onStop, NAMED(ON_STOP, "onStop"), (), ()) \
    X(void, onPause, NAMED(ON_PAUSE, "onPause"), (), ()) \
    X(void, onResume, NAMED(ON_RESUME, "onResume"), (), ()) \
    X(void, onDestroy, NAMED(ON_DESTROY, "onDestroy"), (), ()) \
    X(void, onQuit, NAMED(ON_QUIT, "onQuit"), (), ()) \
    /* More games, web view, free coins, music, billing. */ \
    X(void, showMoreGame, NAMED(SHOW_MORE, "showMoreGame"), (), ()) \
    X(void, showUrlInWebView, NAMED(SHOW_URL_IN_WEBVIEW, "showInWebView"), (const engine::Text& url), (url)) \
    X(bool, hasMoreGame, NAMED(IS_HAS_MORE, "isHasMoreGame"), (), ()) \
    X(engine::Text, getMoreUrl, NAMED(GET_MORE_URL, "getMoreUrl"), (), ()) \
    X(bool, hasFreeCoin, NAMED(HAS_FREE_COIN, "hasFreeCoin"), (), ()) \
    X(bool, isMusicOn, NAMED(IS_MUSIC_ON, "isMusicOn"), (), ()) \
    X(void, showFreeCoin, NAMED(SHOW_FREE_COIN, "showFreeCoin"), (), ()) \
    X(void, doBilling, NAMED(DO_BILLING, "doBilling"), (std::int32_t billingId), (billingId)) \
    /* Game services. */ \
    X(void, signIn, NAMED(SIGN_IN, "signIn"), (), ()) \
    X(void, signOut, NAMED(SIGN_OUT, "signOut"), (), ()) \
    X(void, showLeaderboards, NAMED(SHOW_LEADERBOARDS, "showLeaderBoards"), (const engine::Text& id), (id)) \
    X(void, showAllLeaderboards, NAMED(SHOW_ALL_LEADERBOARDS, "showAllLeaderBoards"), (), ()) \
    X(void, showAchievements, NAMED(SHOW_ACHIEVEMENTS, "showAchievements"), (), ()) \
    X(void, submitScore, NAMED(SUBMIT_SCORE, "submitScore"), \
      (const engine::Text& id, std::int32_t score), (id, score)) \
    X(void, unlockAchievement, NAMED(UNLOCK_ACHIEVEMENT, "unlockAchievement"), (const engine::Text& id), (id)) \
    X(void, revealAchievement, NAMED(REVEAL_ACHIEVEMENT, "revealAchievement"), (const engine::Text& id), (id)) \
    X(void, incrementAchievement, NAMED(INCREMENT_ACHIEVEMENT, "incrementAchievement"), \
      (const engine::Text& id, std::int32_t num), (id, num)) \
    X(void, saveToCloud, NAMED(SAVE_TO_CLOUD, "saveToCloud"), \
      (const engine::Text& id, const engine::Text& data), (id, data)) \
    /* Sharing (one argument, or title, description and capture), short notices and dialogs. */ \
    X(void, share, NAMED(SHARE, "share"), (bool capture), (capture)) \
    X(void, shareCustom, SAME(SHARE), (const engine::Text& title, const engine::Text& desc, bool capture), \
      (title, desc, capture)) \
    X(void, toast, NAMED(TOAST, "toast"), (const engine::Text& msg, bool isLong), (msg, isLong)) \
    /* The component takes the dialog's centre button before its left one. */ \
    X(void, showAlertDialog, NAMED(SHOW_ALERT_DIALOG, "alertDialog"), \
      (const engine::Text& title, const engine::Text& msg, const engine::Text& leftBtn, \
       const engine::Text& centerBtn, const engine::Text& rightBtn, bool cancelable), \
      (title, msg, centerBtn, leftBtn, rightBtn, cancelable))

// X(operation) for each operation that the bridge answers itself, without a forwarding call.
#define VANTU_SDK_OWN_OPERATIONS(X) X(isSupported) X(dispose)
// clang-format on

// A parenthesised list without its parentheses.
#define VANTU_SDK_UNPAREN(...) __VA_ARGS__
// The constant that names a row's native function (services/native_functions.h).
#define VANTU_SDK_FUNCTION(function) VANTU_SDK_FUNCTION_##function
#define VANTU_SDK_FUNCTION_NAMED(constant, name) constant
#define VANTU_SDK_FUNCTION_SAME(constant) constant
