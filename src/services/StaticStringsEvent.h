// The publisher kit's event words as this game sends them in design events (sort, type and
// position parts); the kit's other words have no sender here.
#pragma once

namespace popshop {

struct StaticStringsEvent {
    // sorts
    static constexpr const char* Ad = "Ad";
    static constexpr const char* Basic = "Basic";
    static constexpr const char* Behavior = "Behavior";
    // types
    static constexpr const char* Click = "Click";
    static constexpr const char* Show = "Show";
    static constexpr const char* InterShow = "InterShow";
    static constexpr const char* Impression = "Impression";
    static constexpr const char* Pre_start = "Pre_start";
    static constexpr const char* getmoreskin_click = "getmoreskin_click";
    // positions
    static constexpr const char* Start = "Start";
    static constexpr const char* SwitchPage = "SwitchPage";
    static constexpr const char* red = "red";
    static constexpr const char* initiative = "initiative";
};

}  // namespace popshop
