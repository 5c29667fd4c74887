// The analytics fan-out of the publisher layer. Design events "sort:type:position[:extra]" go to
// the receivers its flags switch on (the game-analytics kit and the publisher's event log by
// default; the usage-statistics service and the attribution kit have no design events here);
// the publisher's event records ("App_Fun_Click" and the like) go to the bridge as a one-element
// JSON array; attribution events and revenue go to the attribution kit, whose install
// attribution is passed on to the bridge. It also keeps the "come from" context of the next ad
// and the three push-open flags. One persistent component, made on first use.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "services/bridge/DesktopAttributionKit.h"

namespace popshop {

// Receivers of design events, as flags.
enum class QuenlorLogType : int {
    Stats = 1,
    Usage = 2,
    Attribution = 4,
    SecondAttribution = 8,
    CloudAnalytics = 16,
    QuenlorSdk = 32,
};
constexpr bool HasLogType(QuenlorLogType set, QuenlorLogType flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

// One publisher event record: the event's name and its values in the order they were added.
struct BridgeEventJson {
    std::string eventname;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
};

// The same shape under another name, and the shape of an ad-source message (the kit's; nothing
// here fills them).
using BridgeEventJson1 = BridgeEventJson;
struct ADListenerJson {
    std::string AdSourceId, From, price_int, currency;
};

// What the bridge hears of the install's attribution, and the profile it keeps.
struct QuenlorAttributionRecord {
    std::string trackerToken, adgroup, creative, adid, clickLabel, network, trackerName;
    std::string ToJson() const;
};
struct QuenlorAttributionProfile {
    std::string attribution_trackerToken, attribution_adgroup, attribution_creative, attribution_adid,
        attribution_clickLabel, attribution_network, attribution_trackerName, attribution_campaign,
        attribution_costType;
    float attribution_costAmount = 0.f;
    std::string attribution_costCurrency;
    std::string version;
    std::string ToJson() const;
};

class QuenlorAnalyticsManager : public engine::Component {
public:
    static inline const char* OnlyOneWarning =
        "A QuenlorAnalyticsManager object already exists in this scene - you should never have more than one per "
        "scene!";
    static constexpr QuenlorLogType logType = static_cast<QuenlorLogType>(33);

    // The held manager, else the one in the loaded scenes (with a warning), else a new persistent
    // object "QuenlorAnalyticsManager". Good for this frame.
    static QuenlorAnalyticsManager& Instance();

    // Usage statistics, the game-analytics kit, then the attribution kit.
    void Init();

    static std::string DesignEventName(const std::string& sort, const std::string& type, const std::string& position,
                                       const std::string& extra = "");
    // With onlyFirst, an event already sent on this installation is not sent again.
    static void DesignEvent(const std::string& sort, const std::string& type, const std::string& position,
                            bool onlyFirst = false, const std::string& extra = "");

    // Records of the game's screens and actions.
    static void AppFunClick(const std::string& name, const std::string& from);
    static void AppFunShow(const std::string& name, const std::string& extras);
    static void AppOperation(const std::string& name, const std::string& from, const std::string& action,
                             const std::string& data, const std::string& extras);
    // Keeps come and ad type for the next ad (also in the plain preferences), then reports the click.
    static void AdEvent(const std::string& name, const std::string& extras, const std::string& from,
                        const std::string& come, const std::string& adType);
    // Records of ad traffic, from an ad-source object ("AdSourceId", "From", "price_int", ...).
    static void App_Banner_Show(const nlohmann::json& adSource);
    static void App_Banner_Click(const nlohmann::json& adSource);
    static void AppAdsReward(const nlohmann::json& adSource);
    static void APPAdsShow(const nlohmann::json& adSource);
    static void APPAdsClick(const nlohmann::json& adSource);
    // The ad-source object of a bridge message; none (logged) for a text that is no JSON object.
    static std::optional<nlohmann::json> ReadAdSource(const std::string& text);
    // The record's values as the bridge receives them: "[{...}]".
    static std::string EventValuesText(const BridgeEventJson& record);

    // One attribution event; nothing for an empty token.
    static void LogEventToken(const std::string& token);
    static void AttributionLogEventToken(const std::string& token) { LogEventToken(token); }
    // One attribution revenue event.
    static void DesignEvent_ECPM(double revenue, const std::string& currency, const std::string& token);

    // The launch and day counters the ad manager runs at its start.
    static void CheckDayLogin();
    static void RecordFirstLogin();

    // Set by the bridge's push messages; the screens that act on them clear them.
    static bool Push1() { return push1; }
    static bool Push2() { return push2; }
    static bool Push3() { return push3; }
    static inline bool push1 = false, push2 = false, push3 = false;
    // A push message: its flag and the "MainPage" operation record.
    static void OnPush(int which);

    std::string aPPAdsShowCome;
    std::string aPPAdsShowAdType;

private:
    static void SendRecord(const BridgeEventJson& record);
    static BridgeEventJson AdSourceRecord(const char* eventName, const std::string& come, const std::string& adType,
                                          const nlohmann::json& adSource, bool withPrices);
    void OnAttribution(const AttributionResult& result);
};

}  // namespace popshop
