#include "services/QuenlorAnalyticsManager.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/PlayerPrefs.h"

namespace popshop {

namespace {

void SendRecord(const std::string& eventName, const std::string& valuesText) {
    engine::Log::Info("recordEvent " + eventName + " " + valuesText);
}

// Once-only markers live in the preference store until the encrypted store comes.
std::string OnlyFirstKey(const std::string& name) { return "DesignEventOnce:" + name; }

}  // namespace

QuenlorAnalyticsManager& QuenlorAnalyticsManager::Instance() {
    static QuenlorAnalyticsManager instance;
    return instance;
}

std::string QuenlorAnalyticsManager::DesignEventName(const std::string& sort, const std::string& type,
                                                     const std::string& position, const std::string& extra) {
    std::string name = sort + ":" + type + ":" + position;
    if (!extra.empty()) name += ":" + extra;
    return name;
}

void QuenlorAnalyticsManager::DesignEvent(const std::string& sort, const std::string& type,
                                          const std::string& position, bool onlyFirst, const std::string& extra) {
    const std::string name = DesignEventName(sort, type, position, extra);
    if (onlyFirst) {
        if (engine::PlayerPrefs::HasKey(OnlyFirstKey(name))) {
            engine::Log::Info(name + "  not first ");
            return;
        }
        engine::PlayerPrefs::SetInt(OnlyFirstKey(name), 1);
    }
    engine::Log::Info("DesignEvent " + name);
}

std::string QuenlorAnalyticsManager::EventValuesText(std::initializer_list<std::pair<const char*, std::string>> values) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) object[key] = value;
    return "[" + object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "]";
}

void QuenlorAnalyticsManager::AppFunShow(const std::string& name, const std::string& extras) {
    SendRecord("App_Fun_Show", EventValuesText({{"name", name}, {"extras", extras}}));
}

void QuenlorAnalyticsManager::AppFunClick(const std::string& name, const std::string& from) {
    SendRecord("App_Fun_Click", EventValuesText({{"name", name}, {"from", from}}));
}

void QuenlorAnalyticsManager::AppOperation(const std::string& name, const std::string& from,
                                           const std::string& action, const std::string& data,
                                           const std::string& extras) {
    SendRecord("App_Operation", EventValuesText({{"name", name}, {"from", from}, {"action", action}, {"data", data},
                                                 {"extras", extras}}));
}

void QuenlorAnalyticsManager::AdEvent(const std::string& name, const std::string&, const std::string& from,
                                      const std::string& come, const std::string& adType) {
    auto& self = Instance();
    self.aPPAdsShowCome = come;
    self.aPPAdsShowAdType = adType;
    engine::PlayerPrefs::SetString("aPPAdsShowCome", come);
    engine::PlayerPrefs::SetString("aPPAdsShowAdType", adType);
    AppFunClick(name, from);
}

void QuenlorAnalyticsManager::LogEventToken(const std::string& eventToken) {
    if (eventToken.empty()) return;
    engine::Log::Info("attribution event " + eventToken);
}

}  // namespace popshop
