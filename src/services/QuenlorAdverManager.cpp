// Bridge answers: log, event, and the analytics the receiver itself reports.
#include "services/QuenlorAdverManager.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "services/LogTool.h"
#include "services/QuenlorAdManager.h"
#include "services/QuenlorAnalyticsManager.h"

namespace popshop {
namespace {

// One handler's entry in the event table. Receive compares the message with the incoming name
// letter for letter; Unsubscribe goes by the id.
struct Subscription {
    int id;
    std::string message;
    QuenlorAdverManager::Handler handler;
};

// A static of the process rather than a field of the component, so handlers can subscribe before
// the receiver object exists and stay subscribed if it is replaced.
std::vector<Subscription>& Subscriptions() {
    static std::vector<Subscription> subscriptions;
    return subscriptions;
}

// Parses the text before calling the report function; an empty text, or one that is no JSON
// object, ends here without a record.
void WithAdSource(const std::string& text, void (*report)(const nlohmann::json&)) {
    if (text.empty()) return;
    if (auto source = QuenlorAnalyticsManager::ReadAdSource(text)) report(*source);
}

}  // namespace

// Built once, on the first call: 3 listeners with 11 events each give 33 names, the reward
// listener adds 11 and the plain messages 6, so 50. Awake registers exactly these, so a new
// message must be added here to be received.
const std::vector<std::string>& QuenlorAdverManager::Messages() {
    static const std::vector<std::string> messages = [] {
        std::vector<std::string> list;
        for (const char* listener : {"setBannerListener", "setInterstitialListener", "setNativeListener"})
            for (const char* event : {"onAdLoaded", "onAdFailedToLoad", "onAdOpened", "onAdClosed", "onClick",
                                      "onAdLeftApplication", "onAdRequest", "onAdReady", "onAdShowFailed",
                                      "onAdShowSucceeded", "onShowSuccess"})
                list.push_back(std::string(listener) + "_" + event);
        for (const char* event :
             {"onRewardedVideoAdLoaded", "onRewardedVideoAdFailedToLoad", "onRewardedVideoStarted",
              "onRewardedVideoAdClosed", "onRewarded", "onRewardedVideoCompleted", "onRewardedVideoClicked",
              "onRewardedVideoAdShowFailed", "onRewardedVideoAdOpenFailed", "onAdRequest", "onAdReady"})
            list.push_back(std::string("setRewardListener_") + event);
        for (const char* message : {"ReceiveExtraData", "ReceiveSettingData", "ReceiveCountryCode", "CoinPush",
                                    "ShopSalePush", "AutoCookPush"})
            list.push_back(message);
        return list;
    }();
    return messages;
}

QuenlorAdverManager& QuenlorAdverManager::Instance() {
    if (auto* found = engine::Object::FindObjectOfType<QuenlorAdverManager>()) return *found;
    auto& object = engine::GameObject::Create(ObjectName);
    engine::Object::DontDestroyOnLoad(object);
    return object.AddComponent<QuenlorAdverManager>();
}

std::string QuenlorAdverManager::EventName(const std::string& message) {
    std::string name = "on" + message;
    // An empty message gives just "on", and the size test keeps index 2 in range. The cast matters
    // because toupper is undefined for negative char values.
    if (name.size() > 2) name[2] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[2])));
    return name;
}

// Ids count up from 1 and are not reused, so 0 never names a subscription.
int QuenlorAdverManager::Subscribe(const std::string& message, Handler handler) {
    static int nextId = 0;
    Subscriptions().push_back({++nextId, message, std::move(handler)});
    return nextId;
}

void QuenlorAdverManager::Unsubscribe(int id) {
    std::erase_if(Subscriptions(), [id](const Subscription& s) { return s.id == id; });
}

void QuenlorAdverManager::Awake() {
    // The lambda copies the name and calls a static method, so it holds no pointer to this
    // component.
    for (const std::string& message : Messages())
        RegisterMessageReceiver(message, [message](const std::string& text) { Receive(message, text); });
}

void QuenlorAdverManager::Receive(const std::string& message, const std::string& text) {
    LogTool::DebugLog(message + " " + text);
    // Handlers subscribed while the event runs hear the next one.
    std::vector<Handler> handlers;
    // Matching handlers are copied out first, because one that subscribes or unsubscribes changes
    // the vector being walked. A handler removed during the event still runs this once.
    for (const Subscription& s : Subscriptions())
        if (s.message == message) handlers.push_back(s.handler);
    for (const Handler& handler : handlers) handler(text);

    // Analytics follow the handlers. OnBannerOpened gets even an empty text, while clicks and
    // rewards pass through WithAdSource, which drops it.
    if (message == "setBannerListener_onAdOpened") QuenlorAdManager::OnBannerOpened(text);
    else if (message == "setBannerListener_onClick") WithAdSource(text, QuenlorAnalyticsManager::App_Banner_Click);
    else if (message == "setRewardListener_onRewarded") WithAdSource(text, QuenlorAnalyticsManager::AppAdsReward);
    else if (message == "CoinPush") QuenlorAnalyticsManager::OnPush(1);
    else if (message == "ShopSalePush") QuenlorAnalyticsManager::OnPush(2);
    else if (message == "AutoCookPush") QuenlorAnalyticsManager::OnPush(3);
}

}  // namespace popshop
