// The publisher's Android bridge as the game calls it: the ad manager's methods (ads, design
// events, event records, attribution data, notifications) and the usage-statistics methods.
// Each named method becomes one BridgeCall handed to Call, or to Ask for the readiness questions,
// so a bridge implements two functions. Answers come back later as engine messages to the
// object "QuenlorAdverManager" (see QuenlorAdverManager). One bridge is installed per process,
// the way the engine's host is: the desktop bridge at publisher start, or a test's own.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace popshop {

struct BridgeCall {
    std::string method;
    nlohmann::json args = nlohmann::json::array();

    bool operator==(const BridgeCall&) const = default;
};

class AdBridge {
public:
    virtual ~AdBridge() = default;

    void init(const std::string& appId, const std::string& channel, const std::string& extra) {
        Call({"init", {appId, channel, extra}});
    }
    void initBanner(const std::string& id, int position) { Call({"initBanner", {id, position}}); }
    void setBannerListener(const std::string& id) { Call({"setBannerListener", {id}}); }
    void initInterstitial(const std::string& id) { Call({"initInterstitial", {id}}); }
    void setInterstitialListener(const std::string& id) { Call({"setInterstitialListener", {id}}); }
    void initReward(const std::string& id) { Call({"initReward", {id}}); }
    void setRewardListener(const std::string& id) { Call({"setRewardListener", {id}}); }
    void initNative(const std::string& id) { Call({"initNative", {id}}); }
    void setNativeListener(const std::string& id) { Call({"setNativeListener", {id}}); }

    void loadBanner(int position, const std::string& id, const std::string& extra) {
        Call({"loadBanner", {position, id, extra}});
    }
    void loadInterstitial(const std::string& id) { Call({"loadInterstitial", {id}}); }
    void loadReward(const std::string& id) { Call({"loadReward", {id}}); }

    // True only when a show can start now.
    bool isReadyBanner(const std::string& id) { return Ask({"isReadyBanner", {id}}); }
    bool isReadyInterstitial(const std::string& id) { return Ask({"isReadyInterstitial", {id}}); }
    bool isReady(const std::string& rewardId) { return Ask({"isReady", {rewardId}}); }
    bool isReadyNative(const std::string& id) { return Ask({"isReadyNative", {id}}); }

    void showBanner(const std::string& id) { Call({"showBanner", {id}}); }
    void hideBanner() { Call({"hideBanner"}); }
    void showInterstitial(const std::string& id, const std::string& come, const std::string& revenueToken) {
        Call({"showInterstitial", {id, come, revenueToken}});
    }
    void showReward(const std::string& id, const std::string& extra, const std::string& come,
                    const std::string& revenueToken) {
        Call({"showReward", {id, extra, come, revenueToken}});
    }
    void showNative(const std::string& id, float x, float y, float width, float height) {
        Call({"showNative", {id, x, y, width, height}});
    }
    void hideNative() { Call({"hideNative"}); }

    void quenlorEventLog(const std::string& sort, const std::string& type, const std::string& position,
                         const std::string& extra) {
        Call({"quenlorEventLog", {sort, type, position, extra}});
    }
    void recordEvent(const std::string& name, const std::string& valuesText) {
        Call({"recordEvent", {name, valuesText}});
    }
    void ReceiveAttributionData(const std::string& json) { Call({"ReceiveAttributionData", {json}}); }
    void profileSet(const std::string& json) { Call({"profileSet", {json}}); }
    // A notification `duration` seconds from now (the automatic cooker's end).
    void nofityPush(int duration) { Call({"nofityPush", {duration}}); }

    virtual void Call(const BridgeCall& call) = 0;
    virtual bool Ask(const BridgeCall& call) = 0;
};

class StatsBridge {
public:
    virtual ~StatsBridge() = default;

    void statsInitOnlineConfig() { Call({"statsInitOnlineConfig"}); }
    void statsEventWithLabel(const std::string& name, const std::string& label) {
        Call({"statsEventWithLabel", {name, label}});
    }

    virtual void Call(const BridgeCall& call) = 0;
};

// Installs the process-wide bridges and returns the previous ones; null removes them.
std::shared_ptr<AdBridge> UseAdBridge(std::shared_ptr<AdBridge> bridge);
std::shared_ptr<StatsBridge> UseStatsBridge(std::shared_ptr<StatsBridge> bridge);
// The installed bridges, or null.
std::shared_ptr<AdBridge> InstalledAdBridge();
std::shared_ptr<StatsBridge> InstalledStatsBridge();

// Who receives the bridge's answers.
inline constexpr const char* kAdAnswersObject = "QuenlorAdverManager";

}  // namespace popshop
