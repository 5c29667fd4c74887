// The SDK key record: the application's ids and keys as the publisher and the outside services
// issued them, read from the text resource "QuenlorJSON/StringKey_Android" (see StringKeyManger).
// The analytics secret is not shipped in the resource: it is the setting
// "publisher.statsSecretKey", filled in when the record loads.
#pragma once

#include <optional>
#include <string>

namespace popshop {

struct DynamicStringsKey {
    std::string AttributionDeeplink;
    std::string ATTRIBUTION_APP_TOKEN;
    std::string STATS_gameKey;
    std::string STATS_secretKey;
    std::string APPLE_APP_ID;
    std::string USAGE_APPKEY;
    std::string USAGE_CHANNELID;
    std::string PrivacyURL;
    std::string ProtocolURL;
    std::string GameName;
    std::string GameType;
    std::string adNetworkKey;
    std::string QuenlorAppName;  // prefixes every ad placement id
    std::string mediationSdkKey;
    std::string QUENLOR_SDK_APPID;

    static constexpr const char* StatsSecretSetting = "publisher.statsSecretKey";

    // The loaded record (loading it when none is held or it was marked stale); none when the
    // resource is missing or empty. Good until the next reload; copy what you keep.
    static const DynamicStringsKey* Instance();
    static std::optional<DynamicStringsKey> instance;
};

inline std::optional<DynamicStringsKey> DynamicStringsKey::instance;

}  // namespace popshop
