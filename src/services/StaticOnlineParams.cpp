// The table of remote parameters in declaration order.
#include "services/StaticOnlineParams.h"

#include "engine/base/Log.h"

namespace popshop {

// Gives callers one fixed list of pointers to the parameter objects of the class, built on the
// first call and returned by reference. The entries point at static objects, so a caller must not
// free them.
const std::array<const QuenlorOnlineParam*, 24>& StaticOnlineParams::All() {
    // The size must match the list: one entry too many fails to compile, while one too few leaves
    // a null pointer at the end.
    static const std::array<const QuenlorOnlineParam*, 24> all = {
        &Intersitial_CD,      &Intersitial_ClickCountCD_BeforeRate, &Intersitial_ClickCountCD_AfterRate,
        &Intersitial_PatienceTime, &Advrecovery,                    &InersitialAdSwitch,
        &NativeAdSwitch,      &GET_MOREGAMES,                       &cross_launch_switch,
        &cross_main_switch,   &cross_video_switch,                  &cross_video_url,
        &cross_launch_url,    &cross_switch_clear,                  &showInterPopN,
        &showInterPopTimes,   &InterTip,                            &LOGSwitch,
        &SwitchPage,          &SaleTime1,                           &SaleTime2,
        &SaleVideoTime,       &AutoCookTime,                        &AutoCookLevel,
    };
    return all;
}

void StaticOnlineParams::Init() { engine::Log::Info("Static Online Params"); }

}  // namespace popshop
