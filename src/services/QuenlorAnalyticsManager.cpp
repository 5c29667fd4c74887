// Analytics fan-out: design events, event records, attribution, day counters, push flags.
#include "services/QuenlorAnalyticsManager.h"

#include <fmt/format.h>

#include "core/BuildInfo.h"
#include "core/GameClock.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/platform/PlayerPrefs.h"
#include "services/ConstStringKey.h"
#include "services/CryptoPrefs.h"
#include "services/DynamicStringsKey.h"
#include "services/LogTool.h"
#include "services/QuenlorSDKAdapter.h"
#include "services/bridge/DesktopStatsKit.h"
#include "services/bridge/QuenlorCurrentcyAdSingle.h"

namespace popshop {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

constexpr const char* kNoBridgeLine = "Error:_currAdSigle==null 无法上报打点";
// The limit itself is refused: a name of 39 bytes passes, one of 40 does not. The count is in
// bytes, so a non-ASCII letter takes more than one.
constexpr std::size_t kUsageNameLimit = 40;

// The manager Instance found or made last. It is a handle rather than a plain pointer, so Instance
// can test whether it still leads to an object before using it.
engine::Handle<QuenlorAnalyticsManager>& Held() {
    static engine::Handle<QuenlorAnalyticsManager> manager;
    return manager;
}

// Asked for anew at each use and may be null, so every caller tests it before sending.
QuenlorCurrentcyAdSingle* BridgeWrapper() { return QuenlorSDKAdapter::Instance().currAdSingle(); }

// Compact JSON on one line. The replace handler puts a substitute character in place of invalid
// UTF-8, where the library's default would throw and lose the whole record.
std::string Dump(const ordered_json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

// The value of an ad-source key as the record copies it; an empty text when it is missing.
ordered_json Copied(const json& adSource, const char* key) {
    // The value keeps its JSON type: a price sent as the number 12 stays 12 and does not become
    // the text "12". Looking up with find also avoids operator[], which must not be used for a
    // missing key on a const object.
    const auto it = adSource.find(key);
    return it == adSource.end() ? ordered_json("") : ordered_json(*it);
}

}  // namespace

// The keys are written in this order because ordered_json keeps insertion order. OnAttribution
// hands the text to ReceiveAttributionData.
std::string QuenlorAttributionRecord::ToJson() const {
    ordered_json value;
    value["trackerToken"] = trackerToken;
    value["adgroup"] = adgroup;
    value["creative"] = creative;
    value["adid"] = adid;
    value["clickLabel"] = clickLabel;
    value["network"] = network;
    value["trackerName"] = trackerName;
    return Dump(value);
}

// Holds the fields of the shorter record under prefixed keys, plus campaign, cost and game
// version. It goes to the bridge's profileSet, so a renamed key here changes a profile property
// there.
std::string QuenlorAttributionProfile::ToJson() const {
    ordered_json value;
    value["attribution_trackerToken"] = attribution_trackerToken;
    value["attribution_adgroup"] = attribution_adgroup;
    value["attribution_creative"] = attribution_creative;
    value["attribution_adid"] = attribution_adid;
    value["attribution_clickLabel"] = attribution_clickLabel;
    value["attribution_network"] = attribution_network;
    value["attribution_trackerName"] = attribution_trackerName;
    value["attribution_campaign"] = attribution_campaign;
    value["attribution_costType"] = attribution_costType;
    value["attribution_costAmount"] = attribution_costAmount;
    value["attribution_costCurrency"] = attribution_costCurrency;
    value["version"] = version;
    return Dump(value);
}

// Tries the cheap handle first and searches the scenes only when that yields nothing. Whatever is
// found or made is stored in the handle, so the warning is logged once per found object, not on
// each call.
QuenlorAnalyticsManager& QuenlorAnalyticsManager::Instance() {
    if (auto* held = Held().get()) return *held;
    if (auto* found = engine::Object::FindObjectOfType<QuenlorAnalyticsManager>()) {
        engine::Log::Warning(OnlyOneWarning);
        Held() = found;
        return *found;
    }
    auto& object = engine::GameObject::Create("QuenlorAnalyticsManager");
    engine::Object::DontDestroyOnLoad(object);
    auto& made = object.AddComponent<QuenlorAnalyticsManager>();
    Held() = made;
    return made;
}

// --- start ----------------------------------------------------------------------------------

void QuenlorAnalyticsManager::Init() {
    QuenlorStatsBridge::Instance().initOnlineConfig();

    DesktopStatsKit* stats = gameObject().GetComponentInChildren<DesktopStatsKit>(true);
    // The kit is made as a child of this object and so lives as long as it does, which is the
    // whole run for a manager made by Instance.
    if (!stats) stats = &engine::GameObject::Create(DesktopStatsKit::ObjectName, &transform()).AddComponent<DesktopStatsKit>();
    const DynamicStringsKey* record = DynamicStringsKey::Instance();
    // Without a settings record the kits still start, with empty keys.
    const std::string gameKey = record ? record->STATS_gameKey : "";
    stats->Initialize(gameKey, record ? record->STATS_secretKey : "", GameVersion());
    LogTool::DebugLog("game analytics: game key " + gameKey + ", version " + GameVersion());

    // Unlike the statistics kit, this one is looked for in all loaded scenes and made as an object
    // of its own, so it needs its own DontDestroyOnLoad.
    DesktopAttributionKit* attribution = engine::Object::FindObjectOfType<DesktopAttributionKit>();
    if (!attribution) {
        auto& object = engine::GameObject::Create(DesktopAttributionKit::ObjectName);
        engine::Object::DontDestroyOnLoad(object);
        attribution = &object.AddComponent<DesktopAttributionKit>();
    }
    AttributionConfig config;
    config.appToken = record ? record->ATTRIBUTION_APP_TOKEN : "";
    config.logDelegate = [](const std::string& line) { LogTool::DebugLog(line); };
    config.appSecret = ConstStringKey::AppSecret();
    if (config.appSecret.IsPlaceholder()) LogTool::Error("必填项没有手动修改!!【测试期间可忽略】");
    // The attribution answer may come long after Init. The callback holds a handle instead of
    // this, so an answer that arrives when the manager is gone is dropped.
    engine::Handle<QuenlorAnalyticsManager> self(*this);
    config.attributionCallback = [self](const AttributionResult& result) {
        if (auto* manager = self.get()) manager->OnAttribution(result);
    };
    // The config is moved into the kit, so the callback and all other settings must be in place
    // before this line.
    attribution->StartKit(std::move(config));
}

// Turns one attribution result into two JSON texts, a short record and a fuller profile, and gives
// both to the bridge. With no bridge they are only logged.
void QuenlorAnalyticsManager::OnAttribution(const AttributionResult& result) {
    LogTool::DebugLog("attribution received");
    // Filled by position: the order here must match the order of the fields in
    // QuenlorAttributionRecord. All are strings, so a swap would compile and send values under the
    // wrong keys.
    QuenlorAttributionRecord record{result.trackerToken, result.adgroup,  result.creative,   result.adid,
                                    result.clickLabel,   result.network,  result.trackerName};
    QuenlorAttributionProfile profile;
    profile.attribution_trackerToken = result.trackerToken;
    profile.attribution_adgroup = result.adgroup;
    profile.attribution_creative = result.creative;
    profile.attribution_adid = result.adid;
    profile.attribution_clickLabel = result.clickLabel;
    profile.attribution_network = result.network;
    profile.attribution_trackerName = result.trackerName;
    profile.attribution_campaign = result.campaign;
    profile.attribution_costType = result.costType;
    // The cost is optional in the result; without one the profile reports 0.
    if (result.costAmount) profile.attribution_costAmount = static_cast<float>(*result.costAmount);
    profile.attribution_costCurrency = result.costCurrency;
    profile.version = GameVersion();
    const std::string recordJson = record.ToJson(), profileJson = profile.ToJson();
    LogTool::DebugLog(recordJson);
    LogTool::DebugLog(profileJson);
    if (auto* bridge = BridgeWrapper()) {
        bridge->ReceiveAttributionData(recordJson);
        bridge->profileSet(profileJson);
    }
}

// --- design events --------------------------------------------------------------------------

std::string QuenlorAnalyticsManager::DesignEventName(const std::string& sort, const std::string& type,
                                                     const std::string& position, const std::string& extra) {
    // For example "Shop", "Click" and "Buy" give "Shop:Click:Buy", and the extra "Gold" makes it
    // "Shop:Click:Buy:Gold". Empty parts are not left out, so their colons remain.
    std::string name = sort + ":" + type + ":" + position;
    if (!extra.empty()) name += ":" + extra;
    return name;
}

// Sends one event to each receiver whose bit is set in logType. Its value 33 is 32 + 1, so the
// publisher's event log and the game-analytics kit get it, while the attribution and usage
// branches below stay idle until their bits are added.
void QuenlorAnalyticsManager::DesignEvent(const std::string& sort, const std::string& type,
                                          const std::string& position, bool onlyFirst, const std::string& extra) {
    const std::string name = DesignEventName(sort, type, position, extra);
    if (onlyFirst) {
        // The full name, extra included, is the preference key, so the same event with another
        // extra counts as a different first. The mark is stored before anything is sent.
        if (CryptoPrefs::HasKey(name)) {
            LogTool::DebugLog(name + "  not first ");
            return;
        }
        CryptoPrefs::SetInt(name, 1);
    }
    LogTool::DebugLog(fmt::format(" _logType = {}  {}", static_cast<int>(logType), name));
    if (HasLogType(logType, QuenlorLogType::Attribution)) LogTool::Error("the attribution kit takes no design events");
    if (HasLogType(logType, QuenlorLogType::Stats) && !name.empty()) DesktopStatsKit::NewDesignEvent(name);
    if (HasLogType(logType, QuenlorLogType::QuenlorSdk)) {
        // The bridge takes the three parts separately and needs each of them. The return also
        // leaves out the usage branch that follows.
        if (sort.empty() || type.empty() || position.empty()) {
            LogTool::Error("Error sort=" + sort + " type=" + type + " position=" + position);
            return;
        }
        if (auto* bridge = BridgeWrapper()) bridge->quenlorEventLog(sort, type, position, extra);
        else LogTool::DebugLog(kNoBridgeLine);
    }
    if (HasLogType(logType, QuenlorLogType::Usage) && !name.empty()) {
        if (name.size() >= kUsageNameLimit) LogTool::Error("the usage statistics take names below 40 characters: " + name);
        else QuenlorStatsBridge::Instance().statsEventWithLabel(name, "");
    }
}

// --- event records --------------------------------------------------------------------------

std::string QuenlorAnalyticsManager::EventValuesText(const BridgeEventJson& record) {
    // The bridge expects an array even for one record: name "Shop" and from "Main" become
    // [{"name":"Shop","from":"Main"}].
    return "[" + Dump(record.values) + "]";
}

// The common way out for all event records. The values are logged before the bridge is looked up,
// so a record can be followed in the log even when there is no bridge to take it.
void QuenlorAnalyticsManager::SendRecord(const BridgeEventJson& record) {
    const std::string values = EventValuesText(record);
    LogTool::DebugLog(record.eventname + " " + values);
    if (auto* bridge = BridgeWrapper()) bridge->recordEvent(record.eventname, values);
    else LogTool::DebugLog(kNoBridgeLine);
}

void QuenlorAnalyticsManager::AppFunClick(const std::string& name, const std::string& from) {
    LogTool::DebugLog(name + " " + from + " AppFunClick ", LogTool::Color::red);
    BridgeEventJson record{"App_Fun_Click"};
    record.values["name"] = name;
    record.values["from"] = from;
    SendRecord(record);
}

void QuenlorAnalyticsManager::AppFunShow(const std::string& name, const std::string& extras) {
    LogTool::DebugLog(name + " " + extras + " App_Fun_Show ", LogTool::Color::red);
    BridgeEventJson record{"App_Fun_Show"};
    record.values["name"] = name;
    record.values["extras"] = extras;
    SendRecord(record);
}

void QuenlorAnalyticsManager::AppOperation(const std::string& name, const std::string& from, const std::string& action,
                                           const std::string& data, const std::string& extras) {
    LogTool::DebugLog(action + " " + from + "  " + data, LogTool::Color::red);
    BridgeEventJson record{"App_Operation"};
    record.values["name"] = name;
    record.values["from"] = from;
    record.values["action"] = action;
    record.values["data"] = data;
    record.values["extras"] = extras;
    SendRecord(record);
}

// Must run before the ad it describes: the show, click and reward records read come and ad type
// from here, since the ad-source object is not asked for them. The unnamed second argument is not
// used.
void QuenlorAnalyticsManager::AdEvent(const std::string& name, const std::string&, const std::string& from,
                                      const std::string& come, const std::string& adType) {
    QuenlorAnalyticsManager& self = Instance();
    // The pair stays until the next AdEvent, so several ads in a row without one report the same
    // context.
    self.aPPAdsShowCome = come;
    self.aPPAdsShowAdType = adType;
    engine::PlayerPrefs::SetString("aPPAdsShowCome", come);
    engine::PlayerPrefs::SetString("aPPAdsShowAdType", adType);
    AppFunClick(name, from);
}

// Builds the record shared by all ad traffic. Come and AdType are the caller's, the rest is copied
// from the ad source, and a missing key becomes an empty text so that the set of keys does not
// vary.
BridgeEventJson QuenlorAnalyticsManager::AdSourceRecord(const char* eventName, const std::string& come,
                                                        const std::string& adType, const json& adSource,
                                                        bool withPrices) {
    BridgeEventJson record{eventName};
    record.values["Come"] = come;
    record.values["AdType"] = adType;
    record.values["AdSourceId"] = Copied(adSource, "AdSourceId");
    record.values["From"] = Copied(adSource, "From");
    if (withPrices) {
        record.values["price_int"] = Copied(adSource, "price_int");
        record.values["price_string"] = Copied(adSource, "price_string");
        record.values["currency"] = Copied(adSource, "currency");
    }
    return record;
}

void QuenlorAnalyticsManager::App_Banner_Show(const json& adSource) {
    // Banners pass fixed texts for both fields, so they neither use nor disturb the context
    // AdEvent keeps for the other ads.
    SendRecord(AdSourceRecord("App_Banner_Show", "Banner", "Banner", adSource, true));
}

void QuenlorAnalyticsManager::App_Banner_Click(const json& adSource) {
    SendRecord(AdSourceRecord("App_Banner_Click", "Banner", "Banner", adSource, true));
}

void QuenlorAnalyticsManager::AppAdsReward(const json& adSource) {
    const QuenlorAnalyticsManager& self = Instance();
    // Rewards, like the clicks in APPAdsClick, go without the three price keys; shows and banner
    // records carry them.
    SendRecord(AdSourceRecord("App_Ads_Reward", self.aPPAdsShowCome, self.aPPAdsShowAdType, adSource, false));
}

void QuenlorAnalyticsManager::APPAdsShow(const json& adSource) {
    // The first ad shown on this installation also sends one attribution event. The same constant
    // serves as event token and as preference key, so changing it would make the event count as
    // unsent again.
    if (engine::PlayerPrefs::GetInt(ConstStringKey::ATTRIBUTION_FIRSTAD, 0) == 0) {
        LogEventToken(ConstStringKey::ATTRIBUTION_FIRSTAD);
        engine::PlayerPrefs::SetInt(ConstStringKey::ATTRIBUTION_FIRSTAD, 1);
    }
    const QuenlorAnalyticsManager& self = Instance();
    SendRecord(AdSourceRecord("APP_Ads_Show", self.aPPAdsShowCome, self.aPPAdsShowAdType, adSource, true));
}

void QuenlorAnalyticsManager::APPAdsClick(const json& adSource) {
    const QuenlorAnalyticsManager& self = Instance();
    SendRecord(AdSourceRecord("APP_Ads_Click", self.aPPAdsShowCome, self.aPPAdsShowAdType, adSource, false));
}

std::optional<json> QuenlorAnalyticsManager::ReadAdSource(const std::string& text) {
    // With exceptions switched off, a broken text yields a discarded value instead of a throw.
    // That value is no object, so it takes the same path as valid JSON of another kind, such as an
    // array or a number.
    json source = json::parse(text, nullptr, false);
    if (source.is_object()) return source;
    engine::Log::Warning("an ad-source text that is no JSON object is not reported");
    return std::nullopt;
}

// --- attribution ----------------------------------------------------------------------------

void QuenlorAnalyticsManager::LogEventToken(const std::string& token) {
    if (token.empty()) return;
    DesktopAttributionKit::TrackEvent(token);
    LogTool::DebugLog("attribution event sent");
}

// The arguments change order on the way to the kit, which takes the token first. An empty token is
// passed on here, unlike in LogEventToken.
void QuenlorAnalyticsManager::DesignEvent_ECPM(double revenue, const std::string& currency, const std::string& token) {
    DesktopAttributionKit::TrackRevenue(token, revenue, currency);
}

// --- launch and day counters ----------------------------------------------------------------

void QuenlorAnalyticsManager::CheckDayLogin() {
    const int day = GameClock::LocalNow().DayOfYear();
    const std::string today = std::to_string(day);
    // Later launches of the same day end here, so they neither raise the count nor repeat the
    // event.
    if (CryptoPrefs::GetInt(today) != 0) return;
    CryptoPrefs::SetInt(today, 1);
    const int logins = CryptoPrefs::GetInt("Quenlor_Login_Count");
    // Needs the count from before today's raise. If day 42 is skipped and the game returns on day
    // 43, "42" is unset and no event is sent; the count then becomes 2, which rules the event out
    // afterwards.
    if (logins == 1 && CryptoPrefs::GetInt(std::to_string(day - 1)) == 1)
        LogEventToken(ConstStringKey::Instance().SECOND_LAUNCH_DAY_TOKEN);
    CryptoPrefs::SetInt("Quenlor_Login_Count", logins + 1);
}

// The flag guards the stored time, so later launches cannot overwrite the moment of the first.
void QuenlorAnalyticsManager::RecordFirstLogin() {
    if (CryptoPrefs::GetInt("Quenlor_First_RUN_FLAG") != 0) return;
    CryptoPrefs::SetInt("Quenlor_First_RUN_FLAG", 1);
    CryptoPrefs::SetString("Quenlor_Fist_Time_Value", GameClock::LocalNow().ToString());
}

// --- push messages --------------------------------------------------------------------------

void QuenlorAnalyticsManager::OnPush(int which) {
    // Pointers to the flags, so that which picks one by position: 2 takes index 1 and sets push2,
    // and the record is named "Push2". The range test must come before the indexing; other numbers
    // set nothing and send nothing.
    bool* flags[] = {&push1, &push2, &push3};
    if (which < 1 || which > 3) return;
    *flags[which - 1] = true;
    AppOperation("MainPage", "Push" + std::to_string(which), "", "", "");
}

}  // namespace popshop
