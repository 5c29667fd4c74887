#include "services/QuenlorAdManager.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Settings.h"

namespace popshop {

const char* ToString(QuenlorVideoStatus status) {
    switch (status) {
        case QuenlorVideoStatus::NONET: return "NONET";
        case QuenlorVideoStatus::NOREADY: return "NOREADY";
        case QuenlorVideoStatus::SUCCESS: return "SUCCESS";
        case QuenlorVideoStatus::FAIL: return "FAIL";
        case QuenlorVideoStatus::CANCEL: return "CANCEL";
        case QuenlorVideoStatus::SHOW: return "SHOW";
        case QuenlorVideoStatus::CLOSE: return "CLOSE";
    }
    return "?";
}

QuenlorAdManager& QuenlorAdManager::Instance() {
    if (auto* found = engine::Object::FindObjectOfType<QuenlorAdManager>()) return *found;
    auto& object = engine::GameObject::Create("QuenlorAdManager");
    engine::Object::DontDestroyOnLoad(object);
    return object.AddComponent<QuenlorAdManager>();
}

void QuenlorAdManager::startSwitchPageTime() {
    switchPageInter = false;
    StartCoroutine(SwitchPageTimer(kDefaultSwitchPageSeconds));
}

engine::Routine QuenlorAdManager::SwitchPageTimer(int seconds) {
    co_await engine::WaitForSeconds(static_cast<float>(seconds));
    switchPageInter = true;
}

void QuenlorAdManager::ShowInterstitial(std::function<void(QuenlorIntersitialStatus)> callback,
                                        const std::string& placementId, const std::string& placeName) {
    engine::Log::Info("Quenlor: Show Interstitial interId=" + placementId + " place=" + placeName +
                      " (no ad layer: none shown)");
    if (callback) callback(QuenlorIntersitialStatus::FAIL);
}

void QuenlorAdManager::ShowBanner() { engine::Log::Info("ShowBanner() (no ad layer: none shown)"); }

void QuenlorAdManager::HideBanner() { engine::Log::Info("HideBanner()"); }

void QuenlorAdManager::ShowVideo(std::function<void(QuenlorVideoStatus)> callback, const QuenlorVideoPlace& place) {
    engine::Log::Info("Quenlor: video asked for at " + place.ClickPlace + " (no ad layer: not ready)");
    if (callback) callback(QuenlorVideoStatus::NOREADY);
}

void QLRewardAd::ShowRV(const std::string& position, std::function<void()> success, std::function<void()> notSuccess,
                        bool) {
    QuenlorAdManager::Instance().ShowVideo(
        [success, notSuccess](QuenlorVideoStatus status) {
            engine::Log::Info(std::string("QuenlorAdManager QLRewardAd ") + ToString(status));
            switch (status) {
                case QuenlorVideoStatus::SUCCESS:
                    if (success) success();
                    break;
                case QuenlorVideoStatus::SHOW:
                case QuenlorVideoStatus::CLOSE: break;
                default:
                    if (notSuccess) notSuccess();
            }
        },
        QuenlorVideoPlace{position, position, position});
}

}  // namespace popshop
