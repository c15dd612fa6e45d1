// Every operation of the services bridge, one row each. A forwarding row gives what the
// operation answers, its name, the native function it calls, its parameters and the order in
// which they go on the wire; the bridge's declarations, its forwarding code and the tables that
// reach operations by name (the script driver's `call`) are all made from these rows.
//
// The wire list names the parameters themselves, so a name that is not a parameter does not
// compile, one left out is an unused parameter, and the bridge checks that the wire takes as
// many values as the operation has parameters.
#pragma once

#include "engine/native_extension.h"
#include "services/native_functions.h"

#include <cstdint>

// clang-format off
// X(answer, operation, native function, (parameters), (wire arguments in order))
#define VANTU_SDK_FORWARDING_OPERATIONS(X) \
    /* Adverts and notices of the application's life. */ \
    X(void, showAd, SHOW_AD, (std::int32_t mode, std::int32_t pos), (mode, pos)) \
    X(void, hideAd, HIDE_AD, (std::int32_t mode), (mode)) \
    X(void, closeBanner, CLOSE_BANNER, (), ()) \
    X(void, onStart, ON_START, (), ()) \
    X(void, onStop, ON_STOP, (), ()) \
    X(void, onPause, ON_PAUSE, (), ()) \
    X(void, onResume, ON_RESUME, (), ()) \
    X(void, onDestroy, ON_DESTROY, (), ()) \
    X(void, onQuit, ON_QUIT, (), ()) \
    /* More games, web view, free coins, music, billing. */ \
    X(void, showMoreGame, SHOW_MORE, (), ()) \
    X(void, showUrlInWebView, SHOW_URL_IN_WEBVIEW, (const engine::Text& url), (url)) \
    X(bool, hasMoreGame, IS_HAS_MORE, (), ()) \
    X(engine::Text, getMoreUrl, GET_MORE_URL, (), ()) \
    X(bool, hasFreeCoin, HAS_FREE_COIN, (), ()) \
    X(bool, isMusicOn, IS_MUSIC_ON, (), ()) \
    X(void, showFreeCoin, SHOW_FREE_COIN, (), ()) \
    X(void, doBilling, DO_BILLING, (std::int32_t billingId), (billingId)) \
    /* Game services. */ \
    X(void, signIn, SIGN_IN, (), ()) \
    X(void, signOut, SIGN_OUT, (), ()) \
    X(void, showLeaderboards, SHOW_LEADERBOARDS, (const engine::Text& id), (id)) \
    X(void, showAllLeaderboards, SHOW_ALL_LEADERBOARDS, (), ()) \
    X(void, showAchievements, SHOW_ACHIEVEMENTS, (), ()) \
    X(void, submitScore, SUBMIT_SCORE, (const engine::Text& id, std::int32_t score), (id, score)) \
    X(void, unlockAchievement, UNLOCK_ACHIEVEMENT, (const engine::Text& id), (id)) \
    X(void, revealAchievement, REVEAL_ACHIEVEMENT, (const engine::Text& id), (id)) \
    X(void, incrementAchievement, INCREMENT_ACHIEVEMENT, (const engine::Text& id, std::int32_t num), (id, num)) \
    X(void, saveToCloud, SAVE_TO_CLOUD, (const engine::Text& id, const engine::Text& data), (id, data)) \
    /* Sharing (one argument, or title, description and capture), short notices and dialogs. */ \
    X(void, share, SHARE, (bool capture), (capture)) \
    X(void, shareCustom, SHARE, (const engine::Text& title, const engine::Text& desc, bool capture), \
      (title, desc, capture)) \
    X(void, toast, TOAST, (const engine::Text& msg, bool isLong), (msg, isLong)) \
    /* The component takes the dialog's centre button before its left one. */ \
    X(void, showAlertDialog, SHOW_ALERT_DIALOG, \
      (const engine::Text& title, const engine::Text& msg, const engine::Text& leftBtn, \
       const engine::Text& centerBtn, const engine::Text& rightBtn, bool cancelable), \
      (title, msg, centerBtn, leftBtn, rightBtn, cancelable))

// X(operation) for each operation that the bridge answers itself, without a forwarding call.
#define VANTU_SDK_OWN_OPERATIONS(X) X(isSupported) X(dispose)
// clang-format on

// A parenthesised list without its parentheses.
#define VANTU_SDK_UNPAREN(...) __VA_ARGS__
