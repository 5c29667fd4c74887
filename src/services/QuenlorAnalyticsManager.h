// The analytics fan-out of the publisher layer: design events "sort:type:position[:extra]",
// the publisher's event records, the "come from" context of the next ad and the push-open flags.
// Until the analytics kits and the bridge come, this stand-in writes each event to the log
// (and keeps the once-only markers and the ad context in the preference store).
#pragma once

#include <string>

namespace popshop {

class QuenlorAnalyticsManager {
public:
    static QuenlorAnalyticsManager& Instance();

    // The event name: sort, type and position joined by colons, plus the extra when not empty.
    static std::string DesignEventName(const std::string& sort, const std::string& type, const std::string& position,
                                       const std::string& extra = "");
    static void DesignEvent(const std::string& sort, const std::string& type, const std::string& position,
                            bool onlyFirst = false, const std::string& extra = "");
    static void AppFunShow(const std::string& name, const std::string& extras);
    static void AppFunClick(const std::string& name, const std::string& from);
    static void AppOperation(const std::string& name, const std::string& from, const std::string& action,
                             const std::string& data, const std::string& extras);
    // Keeps come and ad type for the next ad events, then reports the click.
    static void AdEvent(const std::string& name, const std::string& extras, const std::string& from,
                        const std::string& come, const std::string& adType);
    static void LogEventToken(const std::string& eventToken);

    static bool Push1() { return push1; }
    static bool Push2() { return push2; }
    static bool Push3() { return push3; }
    static inline bool push1 = false, push2 = false, push3 = false;

    std::string aPPAdsShowCome;
    std::string aPPAdsShowAdType;

    // The record the publisher bridge receives: {"name":..,...} as a one-element JSON array.
    static std::string EventValuesText(std::initializer_list<std::pair<const char*, std::string>> values);
};

}  // namespace popshop
