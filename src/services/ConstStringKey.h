// Ad placement ids (the key record's QuenlorAppName + a two-letter kind, formed on every read),
// the attribution service's event tokens and app secret, and the publisher's links. Tokens,
// secret and links are settings ("publisher.tokens.<NAME>", "publisher.attribution.appSecret",
// "publisher.links.*") whose defaults are below; none of them is ever logged.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace popshop {

struct AttributionAppSecret {
    std::int64_t id = 0;
    std::array<std::int64_t, 4> info{};
    // The kit's sample values (all zero): the secret was never configured.
    bool IsPlaceholder() const { return id == 0 && info == std::array<std::int64_t, 4>{}; }
};

class ConstStringKey {
public:
    // The placement ids; without a key record they have no application code.
    static std::string QUENLOR_SDK_BANNERID();
    static std::string QUENLOR_SDK_INTERID();
    static std::string QUENLOR_SDK_REWARDID();
    static std::string QUENLOR_SDK_NATIVEID();
    static std::string QUENLOR_SDK_SPID();

    // The tokens as configured now (six lowercase letters and digits, or empty: not reported).
    static ConstStringKey Instance();
    std::string DEVICEINFO_IPHONE_TOKEN;
    std::string DEVICEINFO_IPAD_TOKEN;
    std::string FIRST_RATE_TOKEN;
    std::string INTERSITIAL_SHOW_COUNT_TOKEN;
    std::string VIDEO_SHOW_COUNT_TOKEN;
    std::string SECOND_LAUNCH_DAY_TOKEN;
    std::string NATIVE_SHOW_TOKEN;
    std::string VIDEO_AND_INTERITIAL_COUNT_TOKEN;
    std::string PLAY_10_TOKEN;
    std::string GAME_FINISH;
    std::string ATTRIBUTION_EVENT_RV24;
    std::string ATTRIBUTION_EVENT_RVIV24;
    std::string RV_ECPM;
    std::string IV_ECPM;
    std::string BANNER_ECPM;
    std::string EnterGame;

    static std::string MOREGAME_URL();     // the publisher's developer page
    static std::string QUENLOR_PRIVACY();  // the privacy policy
    static std::string QUENLOR_SITE();     // the publisher's web site
    static constexpr bool CallAttributionAtStart = false;
    static AttributionAppSecret AppSecret();

    // One-time events the game's features send once per installation.
    static constexpr const char* ATTRIBUTION_FIRSTAD = "pmozsd";
    static constexpr const char* ATTRIBUTION_FIRSTLEVEL = "wq82xe";
    static constexpr const char* ATTRIBUTION_FIRSTMAINPAGE = "vhrnbk";
};

}  // namespace popshop
