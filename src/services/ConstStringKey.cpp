// Placement ids from the key record; tokens, secret and links from the settings.
#include "services/ConstStringKey.h"


#include "engine/platform/Settings.h"
#include "services/DynamicStringsKey.h"

namespace popshop {
namespace {

// The record is looked up on each call and its name copied into the result, so no pointer outlives
// a reload and a reloaded record shows in the next id. With a QuenlorAppName of "Shop", the kind
// "BN" gives "ShopBN"; without a record the id is just "BN".
std::string PlacementId(const char* kind) {
    const DynamicStringsKey* record = DynamicStringsKey::Instance();
    return (record ? record->QuenlorAppName : std::string()) + kind;
}

// Ties a setting name to the field it fills through a pointer to member, so Instance can load the
// tokens in one loop. A new token needs both a field in the class and a row in the table below; a
// field without a row stays empty.
struct TokenSetting {
    const char* name;
    std::string ConstStringKey::*member;
    const char* defaultValue;
};

// The quoted names are looked up in the settings exactly as spelled here, so renaming one cuts it
// off from values already configured under the old name. A row with an empty default yields an
// empty token until a setting supplies one.
const TokenSetting kTokens[] = {
    {"DEVICEINFO_IPHONE_TOKEN", &ConstStringKey::DEVICEINFO_IPHONE_TOKEN, "pd1iph"},
    {"DEVICEINFO_IPAD_TOKEN", &ConstStringKey::DEVICEINFO_IPAD_TOKEN, "pd2ipd"},
    {"FIRST_RATE_TOKEN", &ConstStringKey::FIRST_RATE_TOKEN, ""},
    {"INTERSITIAL_SHOW_COUNT_TOKEN", &ConstStringKey::INTERSITIAL_SHOW_COUNT_TOKEN, "ps3ivc"},
    {"VIDEO_SHOW_COUNT_TOKEN", &ConstStringKey::VIDEO_SHOW_COUNT_TOKEN, "ps4rvc"},
    {"SECOND_LAUNCH_DAY_TOKEN", &ConstStringKey::SECOND_LAUNCH_DAY_TOKEN, "ps5day"},
    {"NATIVE_SHOW_TOKEN", &ConstStringKey::NATIVE_SHOW_TOKEN, ""},
    {"VIDEO_AND_INTERITIAL_COUNT_TOKEN", &ConstStringKey::VIDEO_AND_INTERITIAL_COUNT_TOKEN, ""},
    {"PLAY_10_TOKEN", &ConstStringKey::PLAY_10_TOKEN, ""},
    {"GAME_FINISH", &ConstStringKey::GAME_FINISH, ""},
    {"ATTRIBUTION_EVENT_RV24", &ConstStringKey::ATTRIBUTION_EVENT_RV24, "ps6r24"},
    {"ATTRIBUTION_EVENT_RVIV24", &ConstStringKey::ATTRIBUTION_EVENT_RVIV24, "ps7i24"},
    {"RV_ECPM", &ConstStringKey::RV_ECPM, "ps8rve"},
    {"IV_ECPM", &ConstStringKey::IV_ECPM, "ps9ive"},
    {"BANNER_ECPM", &ConstStringKey::BANNER_ECPM, "psabne"},
    {"EnterGame", &ConstStringKey::EnterGame, ""},
};

std::string Link(const char* name, const char* defaultValue) {
    return engine::Settings::Current().GetString(std::string("publisher.links.") + name, defaultValue);
}

// The default passes through int on its way to the settings, so it must not exceed 2147483647; the
// largest one used below, 1829374650, still fits.
std::int64_t Number(const char* key, std::int64_t defaultValue) {
    return engine::Settings::Current().GetInt(key, static_cast<int>(defaultValue));
}

}  // namespace

std::string ConstStringKey::QUENLOR_SDK_BANNERID() { return PlacementId("BN"); }
std::string ConstStringKey::QUENLOR_SDK_INTERID() { return PlacementId("IV"); }
std::string ConstStringKey::QUENLOR_SDK_REWARDID() { return PlacementId("RV"); }
std::string ConstStringKey::QUENLOR_SDK_NATIVEID() { return PlacementId("NA"); }
std::string ConstStringKey::QUENLOR_SDK_SPID() { return PlacementId("SP"); }

// Returns a new object filled from the settings at this moment, not a shared instance. A copy that
// a caller keeps does not follow later setting changes; call again to see them.
ConstStringKey ConstStringKey::Instance() {
    ConstStringKey keys;
    for (const TokenSetting& token : kTokens)
        keys.*token.member =
            engine::Settings::Current().GetString(std::string("publisher.tokens.") + token.name, token.defaultValue);
    return keys;
}

std::string ConstStringKey::MOREGAME_URL() { return Link("moreGames", "https://example.invalid/popshop/games"); }
std::string ConstStringKey::QUENLOR_PRIVACY() { return Link("privacy", "https://example.invalid/popshop/privacy"); }
std::string ConstStringKey::QUENLOR_SITE() { return Link("site", "https://example.invalid/popshop"); }

AttributionAppSecret ConstStringKey::AppSecret() {
    AttributionAppSecret secret;
    secret.id = Number("publisher.attribution.appSecret.id", 1);
    const std::int64_t defaults[4] = {184726351, 902834751, 573920184, 1829374650};
    // The array counts from 0 but the setting names count from 1: info[0] comes from
    // "publisher.attribution.appSecret.info1" and info[3] from "info4". Each part falls back to
    // its own default, so a partly configured secret mixes configured and default numbers.
    for (int i = 0; i < 4; ++i)
        secret.info[i] = Number(("publisher.attribution.appSecret.info" + std::to_string(i + 1)).c_str(), defaults[i]);
    return secret;
}

}  // namespace popshop
