// Ad loading, the page-switch timer, interstitial and video shows with their statuses.
#include "services/QuenlorAdManager.h"

#include <memory>

#include <fmt/format.h>

#include "engine/audio/AudioListener.h"
#include "engine/base/Localization.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/platform/HostServices.h"
#include "engine/platform/PlayerPrefs.h"
#include "services/CryptoPrefs.h"
#include "services/InterTipPopupView.h"
#include "services/LogTool.h"
#include "services/QLADEvent.h"
#include "services/QuenlorAnalyticsManager.h"
#include "services/QuenlorSDKAdapter.h"
#include "services/QuenlorUtils.h"
#include "services/StaticOnlineParams.h"
#include "services/ui/PopupView.h"
#include "services/StaticStringsEvent.h"

namespace popshop {
namespace {

// Brings up banner, interstitial and video ads in spaced steps and passes their statuses to the
// game. Init sets quenlorAds and starts LoadSequence, so loads that use the adapter without a null
// test must come after it. A show asks the adapter whether an ad is ready; if not, the caller gets
// a failure status at once. Status reports pass an array of one-use cells, refilled for each show,
// before they touch audio, counters or the caller's callback. QLRewardAd reduces those statuses to
// one success or failure for a reward dialog.
engine::Handle<QuenlorAdManager>& Held() {
    static engine::Handle<QuenlorAdManager> manager;
    return manager;
}

void PauseGameAudio(bool paused) { engine::AudioListener::SetPause(paused); }

bool NetworkReachable() { return engine::Host().IsNetworkReachable(); }

}  // namespace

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
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "?";
}

const char* ToString(QuenlorIntersitialStatus status) {
    switch (status) {
        case QuenlorIntersitialStatus::SHOW: return "SHOW";
        case QuenlorIntersitialStatus::FAIL: return "FAIL";
        case QuenlorIntersitialStatus::CLOSE: return "CLOSE";
    }
    return "?";
}

// Tries the held object, then one already in the scene, then makes a new one. A found object is
// held too, so the error is not logged again while that object lives. If the held object is
// destroyed, the handle gives null and the search starts over.
QuenlorAdManager& QuenlorAdManager::Instance() {
    if (auto* held = Held().get()) return *held;
    if (auto* found = engine::Object::FindObjectOfType<QuenlorAdManager>()) {
        engine::Log::Error(OnlyOneError);
        Held() = found;
        return *found;
    }
    auto& object = engine::GameObject::Create();
    engine::Object::DontDestroyOnLoad(object);
    auto& made = object.AddComponent<QuenlorAdManager>();
    Held() = made;
    return made;
}

int QuenlorAdManager::showInterCount() { return engine::PlayerPrefs::GetInt(ShowInterCountKey, 0); }

void QuenlorAdManager::Init() {
    // Placed before the initialized test, so a repeated Init restarts the page-switch delay but
    // none of the loading.
    startSwitchPageTime();
    LogTool::DebugLog("!!!!init");
    if (m_initialized) return;
    m_initialized = true;
    const int launches = CryptoPrefs::GetInt(LaunchCountKey, 0);
    LogTool::DebugLog("!!! launchCount = " + std::to_string(launches));
    // The stored count stops at 4: a stored 3 is raised once more, and a 4 is left alone.
    if (launches <= 3) CryptoPrefs::SetInt(LaunchCountKey, launches + 1);
    QuenlorAnalyticsManager::CheckDayLogin();
    QuenlorAnalyticsManager::RecordFirstLogin();
    CryptoPrefs::Save();
    // Must be set before LoadSequence starts, because LoadBanner and LoadInterstitial use the
    // pointer without testing it.
    quenlorAds = &QuenlorSDKAdapter::Instance();
    quenlorAds->Init();
    StartCoroutine(LoadSequence());
}

// The pause after LoadBanner gives the banner time to arrive before ShowBanner tests it. A banner
// that is still not ready is skipped, and this routine does not try it again.
engine::Routine QuenlorAdManager::LoadSequence() {
    LoadBanner();
    co_await engine::WaitForSeconds(LoadStepSeconds);
    ShowBanner();
    LoadInterstitial(ConstStringKey::QUENLOR_SDK_INTERID());
    co_await engine::WaitForSeconds(LoadStepSeconds);
    LoadVideo();
}

void QuenlorAdManager::startSwitchPageTime() { StartCoroutine(SwitchPageTimer()); }

// Holds switchPageInter false for the SwitchPage number of seconds, then sets it true. The online
// value is read once per start, so a later change takes effect at the next start.
engine::Routine QuenlorAdManager::SwitchPageTimer() {
    switchPageInter = false;
    const int seconds = QuenlorUtils::OnlineParametersIntByQuenlorSDK(StaticOnlineParams::SwitchPage);
    co_await engine::WaitForSeconds(static_cast<float>(seconds));
    switchPageInter = true;
}

// --- banner ---------------------------------------------------------------------------------

void QuenlorAdManager::LoadBanner() {
    if (!NetworkReachable()) {
        LogTool::DebugLog("Quenlor: Don't load banner for NetworkReachability.NotReachable");
        return;
    }
    quenlorAds->LoadBanner([](bool loaded) { LogTool::DebugLog(std::string("banner loaded: ") + (loaded ? "yes" : "no")); });
}

void QuenlorAdManager::ShowBanner() {
    LogTool::DebugLog("ShowBanner()");
    if (canShowBannerView && quenlorAds && quenlorAds->IsReadyBanner()) {
        LogTool::DebugLog("Quenlor: Show banner");
        // Clearing the flag lets OnBannerOpened report once for this show.
        bannerShow = false;
        quenlorAds->ShowBanner();
    } else {
        LogTool::DebugLog("Quenlor: banner not ready");
    }
}

void QuenlorAdManager::HideBanner() {
    if (quenlorAds) quenlorAds->HideBanner();
}

// Reports the first readable ad source after a ShowBanner and ignores repeats. Text that cannot be
// read leaves bannerShow false, so a later report can still count.
void QuenlorAdManager::OnBannerOpened(const std::string& adSourceText) {
    if (adSourceText.empty() || bannerShow) return;
    const std::optional<nlohmann::json> source = QuenlorAnalyticsManager::ReadAdSource(adSourceText);
    if (!source) return;
    bannerShow = true;
    // A missing price_int gives a null value, which is neither number nor string and so ends in
    // the warning below.
    const nlohmann::json price = source->value("price_int", nlohmann::json());
    std::optional<double> revenue;
    if (price.is_number()) revenue = price.get<double>();
    else if (price.is_string())
        try {
            // std::stod accepts a number with text after it, so the consumed length is compared:
            // "12abc" uses 2 of 5 characters and is rejected. Text that does not start with a
            // number, or is out of range, throws and leaves revenue unset.
            size_t used = 0;
            const std::string text = price.get<std::string>();
            const double value = std::stod(text, &used);
            if (used == text.size()) revenue = value;
        } catch (const std::exception&) {
        }
    if (revenue) {
        QuenlorAnalyticsManager::DesignEvent_ECPM(*revenue, source->value("currency", ""),
                                                  ConstStringKey::Instance().BANNER_ECPM);
    } else {
        engine::Log::Warning("banner opened with a price_int that is no number: no revenue reported");
    }
    // Sent even when no revenue could be read, so the show itself is still counted.
    QuenlorAnalyticsManager::App_Banner_Show(*source);
}

// --- interstitial ---------------------------------------------------------------------------

void QuenlorAdManager::LoadInterstitial(const std::string& placementId) {
    if (!NetworkReachable()) {
        LogTool::DebugLog("Quenlor: Don't load interstitial for NetworkReachability.NotReachable");
        return;
    }
    // The load answers through a callback that may come after this object is gone, so it holds a
    // handle and tests it instead of capturing this.
    engine::Handle<QuenlorAdManager> self(*this);
    quenlorAds->LoadInterstitial(
        [self, placementId](bool loaded) {
            QuenlorAdManager* manager = self.get();
            if (!manager) return;
            // Keeps the result of the latest answered load; ShowInterstitial uses it to decide
            // whether a new load is due.
            manager->boolInterReady = loaded ? 1 : 0;
            LogTool::DebugLog(loaded ? "加载插屏广告成功 id=" + placementId : "interstitial failed to load id=" + placementId);
        },
        placementId);
}

// Shows a ready interstitial, directly or after the InterTip popup, and otherwise reports FAIL.
// After a failure it either waits for an earlier successful load or starts a new one.
void QuenlorAdManager::ShowInterstitial(std::function<void(QuenlorIntersitialStatus)> callback,
                                        const std::string& placementId, const std::string& placeName) {
    LogTool::DebugLog("Quenlor: interId = " + placementId);
    LogTool::DebugLog("Quenlor: Show Interstitial interId=" + placementId);
    if (quenlorAds && quenlorAds->IsReadyIntersitial(placementId)) {
        // Counted before the popup and before the adapter is asked to show, so the number stands
        // for attempts with a ready ad and not for confirmed shows.
        engine::PlayerPrefs::SetInt(ShowInterCountKey, showInterCount() + 1);
        if (QuenlorUtils::On(StaticOnlineParams::InterTip)) {
            engine::Handle<QuenlorAdManager> self(*this);
            // The popup's callback runs later, so it copies the strings and the callback rather
            // than referring to the parameters.
            InterTipPopupView::Show([self, callback, placementId, placeName] {
                if (auto* manager = self.get()) manager->ShowInterOnly(callback, placementId, placeName);
            });
            return;
        }
        ShowInterOnly(std::move(callback), placementId, placeName);
        return;
    }
    if (callback) callback(QuenlorIntersitialStatus::FAIL);
    // After a reset to 2, the first two failed calls lower the check to 1 and 0, and the third
    // starts a load. If the last load failed or its ad was already used, boolInterReady is 0 and a
    // load is started at once.
    if (boolInterReady != 0 && boolInterReadyCheck != 0) {
        --boolInterReadyCheck;  // an earlier load succeeded and was not shown: give it time
        return;
    }
    boolInterReadyCheck = 2;
    if (quenlorAds) LoadInterstitial(placementId);
}

void QuenlorAdManager::ShowInterOnly(std::function<void(QuenlorIntersitialStatus)> callback,
                                     const std::string& placementId, const std::string& placeName) {
    // The ready mark is spent here, so a later call that finds no ad loads one without the waiting
    // steps.
    boolInterReady = 0;
    // Refilled before the adapter is called, so a status reported straight away finds its cell
    // open.
    interCallbackFlg.fill(1);
    engine::Handle<QuenlorAdManager> self(*this);
    quenlorAds->ShowIntersitial(
        [self, callback, placementId, placeName](QuenlorIntersitialStatus status) {
            QuenlorAdManager* manager = self.get();
            if (!manager) return;
            // The enum value is the array index, so the array must have a cell for each status.
            // The cell is cleared before any other work, so a repeat arriving during the callback
            // is dropped too.
            int& cell = manager->interCallbackFlg[static_cast<size_t>(status)];
            if (cell != 1) return;
            cell = 0;
            if (status == QuenlorIntersitialStatus::SHOW) {
                if (callback) callback(status);
                QuenlorAnalyticsManager::DesignEvent(StaticStringsEvent::Ad, StaticStringsEvent::InterShow, placeName);
                PauseGameAudio(true);
                QLADEvent::Instance().ShowInterstitialEvent();
            } else {
                // FAIL and CLOSE both come here. Sound is back on before the callback runs, and
                // the next ad is requested after it.
                PauseGameAudio(false);
                if (callback) callback(status);
                manager->LoadInterstitial(placementId);
            }
        },
        placementId);
}

// --- rewarded video -------------------------------------------------------------------------

void QuenlorAdManager::LoadVideo() {
    LogTool::DebugLog("Loadvideo");
    if (!NetworkReachable()) {
        LogTool::DebugLog("Quenlor: Don't load video for NetworkReachability.NotReachable");
        return;
    }
    if (quenlorAds)
        quenlorAds->LoadVideo([](bool loaded) { LogTool::DebugLog(std::string("video loaded: ") + (loaded ? "yes" : "no")); });
}

void QuenlorAdManager::ShowVideo(std::function<void(QuenlorVideoStatus)> callback, const QuenlorVideoPlace& place) {
    // Logged before the ready test, so clicks that find no video are counted as well.
    QuenlorAnalyticsManager::DesignEvent(StaticStringsEvent::Ad, StaticStringsEvent::Click, place.ClickPlace);
    callbackFlg.fill(1);
    if (quenlorAds && quenlorAds->IsReadyVideo()) {
        LogTool::DebugLog("IsReadyVideo");
        engine::Handle<QuenlorAdManager> self(*this);
        // The place is copied into the lambda, since the caller's object may be gone when a status
        // arrives.
        quenlorAds->ShowVideo(place.ShowPlace, [self, callback, place](QuenlorVideoStatus status) {
            if (auto* manager = self.get()) manager->OnVideoStatus(status, callback, place);
        });
        return;
    }
    // These two statuses go straight to the callback without OnVideoStatus, as no show was
    // started. LoadVideo then tries to have a video for the next click, and itself does nothing
    // while offline.
    if (NetworkReachable()) {
        LogTool::DebugLog("Quenlor: Don't show Video for hasAdReady is NO");
        if (callback) callback(QuenlorVideoStatus::NOREADY);
    } else {
        LogTool::DebugLog("Quenlor:  NetworkReachability.NotReachable");
        if (callback) callback(QuenlorVideoStatus::NONET);
    }
    LoadVideo();
}

// Handles one status of a running show: the first report of its kind does the bookkeeping and then
// reaches the callback. The callback comes last, so on FAIL or CLOSE the sound is already resumed.
void QuenlorAdManager::OnVideoStatus(QuenlorVideoStatus status, const std::function<void(QuenlorVideoStatus)>& callback,
                                     const QuenlorVideoPlace& place) {
    int& cell = callbackFlg[static_cast<size_t>(status)];
    if (cell != 1) return;
    cell = 0;
    LogTool::DebugLog(std::string("video status ") + ToString(status));
    switch (status) {
        case QuenlorVideoStatus::SUCCESS:
        case QuenlorVideoStatus::CANCEL:
            // A video reports one of the two at most.
            callbackFlg[static_cast<size_t>(QuenlorVideoStatus::SUCCESS)] = 0;
            // After a CANCEL, for example, a late SUCCESS finds its cell at 0 and returns early,
            // so it cannot bring a reward.
            callbackFlg[static_cast<size_t>(QuenlorVideoStatus::CANCEL)] = 0;
            break;
        case QuenlorVideoStatus::FAIL: PauseGameAudio(false); break;
        case QuenlorVideoStatus::SHOW:
            QuenlorAnalyticsManager::DesignEvent(StaticStringsEvent::Ad, StaticStringsEvent::Show, place.ClickPlace);
            PauseGameAudio(true);
            QLADEvent::Instance().ShowVideoEvent();
            break;
        case QuenlorVideoStatus::CLOSE:
            // Resumed on CLOSE as well as FAIL, because a show that ends with SUCCESS or CANCEL
            // does not touch the sound in those cases.
            PauseGameAudio(false);
            LoadVideo();
            break;
        case QuenlorVideoStatus::NONET:
        case QuenlorVideoStatus::NOREADY: break;
    }
    if (callback) callback(status);
}

void QuenlorAdManager::HideNative(bool) { LogTool::DebugLog("HideNative"); }

// --- the reward dialogs' one call -----------------------------------------------------------

const char* QLRewardAd::FailureTerm(QuenlorVideoStatus status) {
    switch (status) {
        case QuenlorVideoStatus::NONET: return "AD/NONET";
        case QuenlorVideoStatus::NOREADY: return "AD/NOREADY";
        case QuenlorVideoStatus::FAIL:
        case QuenlorVideoStatus::CANCEL: return "AD/BREAK";
        default: return "";
    }
}

void QLRewardAd::ShowRV(const std::string& position, std::function<void()> success, std::function<void()> notSuccess,
                        bool showPop) {
    Instance();
    // The first ending status settles the video; a late second one is dropped.
    auto settled = std::make_shared<bool>(false);
    // The flag is shared through a pointer because copies of the callback must see the same value;
    // a bool captured by value would be separate in each copy.
    QuenlorAdManager::Instance().ShowVideo(
        [settled, success, notSuccess, showPop](QuenlorVideoStatus status) {
            engine::Log::Info(std::string("QuenlorAdManager QLRewardAd ") + ToString(status));
            // Neither decides the reward, so they leave the flag alone and a SUCCESS that follows
            // a CLOSE still counts.
            if (status == QuenlorVideoStatus::SHOW || status == QuenlorVideoStatus::CLOSE) return;
            // std::exchange returns the old value while setting true: after a FAIL, a following
            // CANCEL gets true here and is dropped.
            if (std::exchange(*settled, true)) {
                engine::Log::Info(std::string("QLRewardAd: a late ") + ToString(status) + " is dropped");
                return;
            }
            if (status == QuenlorVideoStatus::SUCCESS) {
                if (success) success();
            } else if (showPop) {
                // With showPop, notSuccess is handed to the popup and not called here; without it,
                // the caller is told directly.
                PopupView::Show(notSuccess, false, engine::Localization::GetTranslation(FailureTerm(status)), true);
            } else if (notSuccess) {
                notSuccess();
            }
        },
        QuenlorVideoPlace{position, position, position});
}

}  // namespace popshop
