// The remote parameters the publisher layer and the game read, in their declared order, with
// their default texts; whole numbers the game relies on carry the range a remote value must keep.
#pragma once

#include <array>
#include <climits>
#include <string>

#include "services/QuenlorOnlineParam.h"

namespace popshop {

class StaticOnlineParams {
public:
    // Build choices that only pick defaults below.
    static constexpr bool hasInterLimitFlag = false;
    static constexpr bool hasInterPatienceLimitFlag = false;
    static constexpr bool nativeAdSwitchOnFlag = true;
    static constexpr bool UseQuenlorSdk = true;

    // A switch parameter is on when its text is exactly the member name "on".
    enum class Switch { on = 0, off = 1 };

    static inline const QuenlorOnlineParam Intersitial_CD{"ads_inter_limit", hasInterLimitFlag ? "180" : "0"};
    static inline const QuenlorOnlineParam Intersitial_ClickCountCD_BeforeRate{"inters_ad_order", "2"};
    static inline const QuenlorOnlineParam Intersitial_ClickCountCD_AfterRate{"ads_inter_count_step2", "2"};
    static inline const QuenlorOnlineParam Intersitial_PatienceTime{
        "ads_inter_time", hasInterPatienceLimitFlag ? "180" : std::to_string(INT_MAX)};
    static inline const QuenlorOnlineParam Advrecovery{"Advrecovery", "7", 1, 10000};
    static inline const QuenlorOnlineParam InersitialAdSwitch{"inersitialAdSwitch", "on"};
    static inline const QuenlorOnlineParam NativeAdSwitch{"NativeAdSwitch", nativeAdSwitchOnFlag ? "on" : "off"};
    static inline const QuenlorOnlineParam GET_MOREGAMES{"getmoregames", "0"};
    static inline const QuenlorOnlineParam cross_launch_switch{"cross_launch_switch", "off"};
    static inline const QuenlorOnlineParam cross_main_switch{"cross_main_switch", "off"};
    static inline const QuenlorOnlineParam cross_video_switch{"cross_video_switch", "off"};
    static inline const QuenlorOnlineParam cross_video_url{"cross_video_url", ""};
    static inline const QuenlorOnlineParam cross_launch_url{"cross_launch_url", ""};
    static inline const QuenlorOnlineParam cross_switch_clear{"cross_switch_clear", "off"};
    static inline const QuenlorOnlineParam showInterPopN{"showInterPopN", "3"};
    static inline const QuenlorOnlineParam showInterPopTimes{"showInterPopTimes", "3"};
    static inline const QuenlorOnlineParam InterTip{"InterTip", "off"};
    static inline const QuenlorOnlineParam LOGSwitch{"LOGSwitch", "off"};
    static inline const QuenlorOnlineParam SwitchPage{"SwitchPage", "300", 30, 86400};  // seconds
    static inline const QuenlorOnlineParam SaleTime1{"SaleTime1", "12", 0, 23};          // hour of the day
    static inline const QuenlorOnlineParam SaleTime2{"SaleTime2", "18", 0, 23};
    static inline const QuenlorOnlineParam SaleVideoTime{"SaleVideoTime", "120", 10, 86400};  // seconds
    static inline const QuenlorOnlineParam AutoCookTime{"AutoCookTime", "3", 1, 24};          // hours
    static inline const QuenlorOnlineParam AutoCookLevel{"AutoCookLevel", "3", 1, 18};        // shop level

    // All 24, in declaration order.
    static const std::array<const QuenlorOnlineParam*, 24>& All();

    // Writes "Static Online Params" to the log (forces nothing else).
    static void Init();
};

}  // namespace popshop
