// The event that the services bridge dispatches for a status report of the native services
// component.
#pragma once

#include "engine/event.h"
#include "engine/native_extension.h"

#include <string>

namespace services {

class VantuEvent : public engine::Event {
public:
    static constexpr const char* ON_FREE_COIN_RECEIVED = "OnFreeCoin";
    static constexpr const char* ON_AD_SHOW = "OnAdShow";
    static constexpr const char* ON_AD_HIDE = "OnAdHide";
    static constexpr const char* ON_AD_FAILED = "OnAdFailed";
    static constexpr const char* ON_AD_CLICK = "OnAdClick";
    static constexpr const char* ON_BILLING_TIMEOUT = "OnBillingTimeout";
    static constexpr const char* ON_BILLING_SUCCESS = "OnBillingSuccess";
    static constexpr const char* ON_BILLING_FAILED = "OnBillingFailed";
    static constexpr const char* ON_BILLING_CANCEL = "OnBillingCancel";

    explicit VantuEvent(std::string type, engine::Text data = std::nullopt, bool bubbles = false,
                        bool cancelable = false);

    // The level of the report for the coin and billing events; absent for the advert events.
    engine::Text data;
};

}  // namespace services
