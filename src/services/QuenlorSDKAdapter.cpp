// Ad calls to bridge calls, and bridge answers to load results and statuses.
#include "services/QuenlorSDKAdapter.h"

#include <fmt/format.h>

#include "services/ConstStringKey.h"
#include "services/DynamicStringsKey.h"
#include "services/LogTool.h"
#include "services/QuenlorAdverManager.h"
#include "services/QuenlorAnalyticsManager.h"
#include "services/QuenlorUtils.h"

namespace popshop {
namespace {

// Calls go out through the bridge wrapper, and answers come back later as named messages that run
// a stored callback. Init clears the old state, makes the wrapper, subscribes to the messages and
// only then sets up the placements. Load and show methods store the caller's callback before they
// forward the request, and it stays stored until the next such call or Reset replaces it. While
// there is no wrapper, requests are dropped without an answer and the readiness checks return
// false. An empty callback is skipped, so messages may arrive when nobody is waiting.
template <class Callback, class... Args>
void Run(const Callback& callback, Args... args) {
    if (callback) callback(args...);
}

// Read afresh at each show, so the bridge gets the value analytics holds at that moment.
std::string ComeText() { return QuenlorAnalyticsManager::Instance().aPPAdsShowCome; }

}  // namespace

// The handlers made in Subscribe capture this pointer; the function-local static keeps the object
// at one address until the program exits.
QuenlorSDKAdapter& QuenlorSDKAdapter::Instance() {
    static QuenlorSDKAdapter adapter;
    return adapter;
}

void QuenlorSDKAdapter::Subscribe() {
    QuenlorAdverManager::Instance();  // the receiver exists from now on
    // Every subscription goes through this helper so that its id is kept; Reset can only undo the
    // ids listed in subscriptions_.
    auto on = [this](const char* message, QuenlorAdverManager::Handler handler) {
        subscriptions_.push_back(QuenlorAdverManager::Subscribe(message, std::move(handler)));
    };
    on("setBannerListener_onAdLoaded", [this](const std::string&) {
        // The flag is set first, so a callback that looks at m_bannerLoaded already sees true.
        m_bannerLoaded = true;
        Run(m_bannerLoadCallback, true);
    });
    on("setBannerListener_onAdFailedToLoad", [this](const std::string&) { Run(m_bannerLoadCallback, false); });
    on("setInterstitialListener_onAdLoaded", [this](const std::string&) { Run(m_intersitialLoadCallback, true); });
    on("setInterstitialListener_onAdFailedToLoad",
       [this](const std::string&) { Run(m_intersitialLoadCallback, false); });
    // Opening and closing report to the same stored callback, so one ShowIntersitial call can be
    // answered twice: SHOW, then CLOSE.
    on("setInterstitialListener_onAdOpened",
       [this](const std::string&) { Run(m_intersitialShowCallback, QuenlorIntersitialStatus::SHOW); });
    on("setInterstitialListener_onAdClosed",
       [this](const std::string&) { Run(m_intersitialShowCallback, QuenlorIntersitialStatus::CLOSE); });
    on("setRewardListener_onRewardedVideoAdLoaded", [this](const std::string&) { Run(m_videoLoadCallback, true); });
    on("setRewardListener_onRewardedVideoAdFailedToLoad",
       [this](const std::string&) { Run(m_videoLoadCallback, false); });
    on("setRewardListener_onRewardedVideoStarted",
       [this](const std::string&) { Run(m_videoShowCallback, QuenlorVideoStatus::SHOW); });
    on("setRewardListener_onRewardedVideoAdClosed", [this](const std::string& text) {
        // The copy keeps both statuses with the video that just closed. A callback may call
        // ShowVideo on CLOSE, which overwrites m_videoShowCallback; without the copy the second
        // status would go to the new video's callback, and the running function would be replaced
        // under itself.
        const VideoCallback callback = m_videoShowCallback;
        Run(callback, QuenlorVideoStatus::CLOSE);
        // The reward result follows CLOSE as a second call: text "1" gives CLOSE then SUCCESS,
        // while "0" or an empty text gives CLOSE then CANCEL.
        Run(callback, text == "1" ? QuenlorVideoStatus::SUCCESS : QuenlorVideoStatus::CANCEL);
    });
    on("setNativeListener_onAdLoaded", [](const std::string&) { LogTool::DebugLog("native loaded"); });
    on("setNativeListener_onAdFailedToLoad", [](const std::string&) { LogTool::DebugLog("native failed to load"); });
    // Set by the bridge's confirmation and not by ShowNative, unlike m_bannerHasShowed, which
    // ShowBanner sets itself.
    on("setNativeListener_onShowSuccess", [this](const std::string&) { m_nativeShowed = true; });
    // Replaces the whole stored remote text, so parameter reads from here on use the new values.
    on("ReceiveExtraData", [](const std::string& text) { QuenlorUtils::SetExtraData(text); });
}

void QuenlorSDKAdapter::Reset() {
    // The receiver would keep calling handlers that were not removed, and after another Init each
    // message would then run its callback twice.
    for (int id : subscriptions_) QuenlorAdverManager::Unsubscribe(id);
    subscriptions_.clear();
    _currAdSigle.reset();
    m_bannerLoaded = m_bannerHasShowed = m_nativeShowed = false;
    m_bannerLoadCallback = m_intersitialLoadCallback = m_videoLoadCallback = m_nativeLoadCallback = nullptr;
    m_videoShowCallback = nullptr;
    m_intersitialShowCallback = nullptr;
}

void QuenlorSDKAdapter::Init() {
    // Makes a repeated Init start clean, with one wrapper and one set of subscriptions.
    Reset();
    _currAdSigle = std::make_unique<QuenlorCurrentcyAdSingle>();
    // Subscribing comes before the calls below so that a message sent during them, such as the
    // remote text, already finds its handler.
    Subscribe();

    const DynamicStringsKey* record = DynamicStringsKey::Instance();
    // Without a DynamicStringsKey record the app id goes out as empty text and the set-up still
    // continues.
    _currAdSigle->init(record ? record->QUENLOR_SDK_APPID : "", "0", "");
    // Each placement is initialised and then given its listener under the same id; the load, show
    // and readiness calls for banner, reward and native use these ids again.
    _currAdSigle->initBanner(ConstStringKey::QUENLOR_SDK_BANNERID(), 0);
    _currAdSigle->setBannerListener(ConstStringKey::QUENLOR_SDK_BANNERID());
    _currAdSigle->initInterstitial(ConstStringKey::QUENLOR_SDK_INTERID());
    _currAdSigle->setInterstitialListener(ConstStringKey::QUENLOR_SDK_INTERID());
    _currAdSigle->initReward(ConstStringKey::QUENLOR_SDK_REWARDID());
    _currAdSigle->setRewardListener(ConstStringKey::QUENLOR_SDK_REWARDID());
    _currAdSigle->initNative(ConstStringKey::QUENLOR_SDK_NATIVEID());
    _currAdSigle->setNativeListener(ConstStringKey::QUENLOR_SDK_NATIVEID());
    LogTool::Error("android end");
}

void QuenlorSDKAdapter::LoadBanner(LoadCallback callback) {
    // Stored before the request because the answer could arrive during the load call. There is one
    // slot per ad kind: a second load before the first answer replaces the callback, and the first
    // caller is not told.
    m_bannerLoadCallback = std::move(callback);
    if (_currAdSigle) _currAdSigle->loadBanner(0, ConstStringKey::QUENLOR_SDK_BANNERID(), "0");
}

void QuenlorSDKAdapter::ShowBanner() {
    LogTool::DebugLog("quenlor showBanner");
    if (_currAdSigle) _currAdSigle->showBanner(ConstStringKey::QUENLOR_SDK_BANNERID());
    // Records that a show was requested, whether or not the bridge has drawn anything.
    m_bannerHasShowed = true;
}

void QuenlorSDKAdapter::HideBanner() {
    if (_currAdSigle) _currAdSigle->hideBanner();
    m_bannerHasShowed = false;
}

// Removing is the same as hiding: m_bannerLoaded stays as it was and the wrapper is kept.
void QuenlorSDKAdapter::RemoveBanner() { HideBanner(); }

bool QuenlorSDKAdapter::IsReadyBanner() {
    return _currAdSigle && _currAdSigle->isReadyBanner(ConstStringKey::QUENLOR_SDK_BANNERID());
}

// The placement argument is ignored and the configured interstitial id is loaded, whereas
// ShowIntersitial and IsReadyIntersitial pass on the id their caller gives.
void QuenlorSDKAdapter::LoadInterstitial(LoadCallback callback, const std::string&) {
    m_intersitialLoadCallback = std::move(callback);
    LogTool::DebugLog("quenlor load Interstitial");
    if (_currAdSigle) _currAdSigle->loadInterstitial(ConstStringKey::QUENLOR_SDK_INTERID());
}

void QuenlorSDKAdapter::ShowIntersitial(InterstitialCallback callback, const std::string& placementId) {
    m_intersitialShowCallback = std::move(callback);
    if (_currAdSigle) _currAdSigle->showInterstitial(placementId, ComeText(), ConstStringKey::Instance().IV_ECPM);
}

bool QuenlorSDKAdapter::IsReadyIntersitial(const std::string& placementId) {
    return _currAdSigle && _currAdSigle->isReadyInterstitial(placementId);
}

void QuenlorSDKAdapter::LoadVideo(LoadCallback callback) {
    m_videoLoadCallback = std::move(callback);
    LogTool::DebugLog("quenlor load rewardvideo");
    if (_currAdSigle) _currAdSigle->loadReward(ConstStringKey::QUENLOR_SDK_REWARDID());
}

// The place name is not used; the configured reward id is shown, and the callback is in place
// before the bridge can report the start.
void QuenlorSDKAdapter::ShowVideo(const std::string&, VideoCallback callback) {
    m_videoShowCallback = std::move(callback);
    LogTool::DebugLog("quenlor showReward");
    if (_currAdSigle)
        _currAdSigle->showReward(ConstStringKey::QUENLOR_SDK_REWARDID(), "", ComeText(), ConstStringKey::Instance().RV_ECPM);
}

bool QuenlorSDKAdapter::IsReadyVideo() {
    return _currAdSigle && _currAdSigle->isReady(ConstStringKey::QUENLOR_SDK_REWARDID());
}

void QuenlorSDKAdapter::LoadNative(LoadCallback callback, float, float) { m_nativeLoadCallback = std::move(callback); }

void QuenlorSDKAdapter::ShowNative(float x, float y, float width, float height) {
    LogTool::DebugLog(fmt::format("shownative  x={} y={} width={} height={}", x, y, width, height));
    if (_currAdSigle) _currAdSigle->showNative(ConstStringKey::QUENLOR_SDK_NATIVEID(), x, y, width, height);
}

void QuenlorSDKAdapter::RemoveNative(bool) {
    // Cleared at once without waiting for a bridge message; the destroy argument makes no
    // difference.
    m_nativeShowed = false;
    if (_currAdSigle) _currAdSigle->hideNative();
}

void QuenlorSDKAdapter::ShowCrossPromotion(const std::string&, const std::string&) {}

bool QuenlorSDKAdapter::IsReadyNative() {
    return _currAdSigle && _currAdSigle->isReadyNative(ConstStringKey::QUENLOR_SDK_NATIVEID());
}

}  // namespace popshop
