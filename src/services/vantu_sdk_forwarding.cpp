// The forwarding operations of the services bridge: each one calls the native function that its
// row names, with its parameters in the row's wire order.
#include "services/bridge_operations.h"
#include "services/forwarding_row.h"
#include "services/native_functions.h"
#include "services/vantu_sdk.h"

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace services {

using platform::Answer;
using platform::Text;
using platform::WireValue;
using namespace native_functions;

struct VantuSDK::Forwardings {
    static constexpr std::array<ForwardingRow, 31> rows{{
        // operation             parameters            native function        wire arguments, in order
        {"showAd", "mode pos", SHOW_AD, "mode pos"},
        {"hideAd", "mode", HIDE_AD, "mode"},
        {"closeBanner", "", CLOSE_BANNER, ""},
        {"onStart", "", ON_START, ""},
        {"onStop", "", ON_STOP, ""},
        {"onPause", "", ON_PAUSE, ""},
        {"onResume", "", ON_RESUME, ""},
        {"onDestroy", "", ON_DESTROY, ""},
        {"onQuit", "", ON_QUIT, ""},
        {"showMoreGame", "", SHOW_MORE, ""},
        {"showUrlInWebView", "url", SHOW_URL_IN_WEBVIEW, "url"},
        {"hasMoreGame", "", IS_HAS_MORE, ""},
        {"getMoreUrl", "", GET_MORE_URL, ""},
        {"hasFreeCoin", "", HAS_FREE_COIN, ""},
        {"isMusicOn", "", IS_MUSIC_ON, ""},
        {"showFreeCoin", "", SHOW_FREE_COIN, ""},
        {"doBilling", "billingId", DO_BILLING, "billingId"},
        {"signIn", "", SIGN_IN, ""},
        {"signOut", "", SIGN_OUT, ""},
        {"showLeaderboards", "id", SHOW_LEADERBOARDS, "id"},
        {"showAllLeaderboards", "", SHOW_ALL_LEADERBOARDS, ""},
        {"showAchievements", "", SHOW_ACHIEVEMENTS, ""},
        {"submitScore", "id score", SUBMIT_SCORE, "id score"},
        {"unlockAchievement", "id", UNLOCK_ACHIEVEMENT, "id"},
        {"revealAchievement", "id", REVEAL_ACHIEVEMENT, "id"},
        {"incrementAchievement", "id num", INCREMENT_ACHIEVEMENT, "id num"},
        {"saveToCloud", "id data", SAVE_TO_CLOUD, "id data"},
        {"share", "capture", SHARE, "capture"},
        {"shareCustom", "title desc capture", SHARE, "title desc capture"},
        {"toast", "msg isLong", TOAST, "msg isLong"},
        {"showAlertDialog", "title msg leftBtn centerBtn rightBtn cancelable", SHOW_ALERT_DIALOG,
         "title msg centerBtn leftBtn rightBtn cancelable"},
    }};

    static constexpr bool namesTheListedOperations()
    {
        if (rows.size() != kForwardingOperationNames.size())
            return false;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].operation != kForwardingOperationNames[i])
                return false;
        }
        return true;
    }

    static constexpr std::size_t indexOf(std::string_view operation)
    {
        std::size_t found = rows.size();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].operation == operation) {
                if (found != rows.size())
                    throw "an operation has two rows";
                found = i;
            }
        }
        if (found == rows.size())
            throw "an operation has no row";
        return found;
    }

    template <OperationName Operation, typename... Parameters>
    static Answer forward(const Parameters&... parameters)
    {
        static_assert(namesTheListedOperations(), "the forwarding table and the list of operations must agree");
        constexpr const ForwardingRow& row = rows[indexOf(Operation.view())];
        static_assert(sizeof...(Parameters) == row.parameterCount,
                      "an operation must pass the parameters that its row lists");
        const std::array<WireValue, sizeof...(Parameters)> given{WireValue(parameters)...};
        platform::WireArgs wire;
        for (std::size_t i = 0; i < given.size(); ++i)
            wire.push_back(given[row.wireOrder[i]]);
        return callNative(std::string(row.nativeFunction), wire);
    }

    static Answer callNative(const std::string& function, const platform::WireArgs& wire)
    {
        initExtension();
        if (!context)
            return std::nullopt;
        // The caller always goes on with its own steps: a refused or failed call is dropped.
        const auto open = context;  // kept alive should the component dispose the bridge meanwhile
        try {
            return open->call(function, wire);
        } catch (...) {
            return std::nullopt;
        }
    }

    // A flag query is true only for the wire flag true.
    static bool flagOf(const Answer& answer)
    {
        return answer && std::holds_alternative<bool>(*answer) && std::get<bool>(*answer);
    }

    static Text textOf(const Answer& answer)
    {
        return answer && std::holds_alternative<Text>(*answer) ? std::get<Text>(*answer) : std::nullopt;
    }
};

void VantuSDK::showAd(std::int32_t mode, std::int32_t pos) { Forwardings::forward<"showAd">(mode, pos); }
void VantuSDK::hideAd(std::int32_t mode) { Forwardings::forward<"hideAd">(mode); }
void VantuSDK::closeBanner() { Forwardings::forward<"closeBanner">(); }
void VantuSDK::onStart() { Forwardings::forward<"onStart">(); }
void VantuSDK::onStop() { Forwardings::forward<"onStop">(); }
void VantuSDK::onPause() { Forwardings::forward<"onPause">(); }
void VantuSDK::onResume() { Forwardings::forward<"onResume">(); }
void VantuSDK::onDestroy() { Forwardings::forward<"onDestroy">(); }
void VantuSDK::onQuit() { Forwardings::forward<"onQuit">(); }

void VantuSDK::showMoreGame() { Forwardings::forward<"showMoreGame">(); }
void VantuSDK::showUrlInWebView(const Text& url) { Forwardings::forward<"showUrlInWebView">(url); }
bool VantuSDK::hasMoreGame() { return Forwardings::flagOf(Forwardings::forward<"hasMoreGame">()); }
Text VantuSDK::getMoreUrl() { return Forwardings::textOf(Forwardings::forward<"getMoreUrl">()); }
bool VantuSDK::hasFreeCoin() { return Forwardings::flagOf(Forwardings::forward<"hasFreeCoin">()); }
bool VantuSDK::isMusicOn() { return Forwardings::flagOf(Forwardings::forward<"isMusicOn">()); }
void VantuSDK::showFreeCoin() { Forwardings::forward<"showFreeCoin">(); }
void VantuSDK::doBilling(std::int32_t billingId) { Forwardings::forward<"doBilling">(billingId); }

void VantuSDK::signIn() { Forwardings::forward<"signIn">(); }
void VantuSDK::signOut() { Forwardings::forward<"signOut">(); }
void VantuSDK::showLeaderboards(const Text& id) { Forwardings::forward<"showLeaderboards">(id); }
void VantuSDK::showAllLeaderboards() { Forwardings::forward<"showAllLeaderboards">(); }
void VantuSDK::showAchievements() { Forwardings::forward<"showAchievements">(); }
void VantuSDK::submitScore(const Text& id, std::int32_t score) { Forwardings::forward<"submitScore">(id, score); }
void VantuSDK::unlockAchievement(const Text& id) { Forwardings::forward<"unlockAchievement">(id); }
void VantuSDK::revealAchievement(const Text& id) { Forwardings::forward<"revealAchievement">(id); }
void VantuSDK::incrementAchievement(const Text& id, std::int32_t num)
{
    Forwardings::forward<"incrementAchievement">(id, num);
}
void VantuSDK::saveToCloud(const Text& id, const Text& data) { Forwardings::forward<"saveToCloud">(id, data); }

void VantuSDK::share(bool capture) { Forwardings::forward<"share">(capture); }
void VantuSDK::shareCustom(const Text& title, const Text& desc, bool capture)
{
    Forwardings::forward<"shareCustom">(title, desc, capture);
}
void VantuSDK::toast(const Text& msg, bool isLong) { Forwardings::forward<"toast">(msg, isLong); }
void VantuSDK::showAlertDialog(const Text& title, const Text& msg, const Text& leftBtn, const Text& centerBtn,
                               const Text& rightBtn, bool cancelable)
{
    Forwardings::forward<"showAlertDialog">(title, msg, leftBtn, centerBtn, rightBtn, cancelable);
}

}  // namespace services
