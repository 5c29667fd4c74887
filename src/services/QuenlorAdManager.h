// The game-facing ad manager: loads the banner, the interstitial and the rewarded video at its
// start (2 s apart), keeps the page-switch timer that allows one interstitial per interval,
// shows interstitials (with the optional tip first) and videos and reports their outcome as a
// status, pausing the game's audio while an ad plays and reporting every show to analytics. It
// talks to the ad network through IQuenlorAdInterface (the bridge adapter). One persistent
// component per run.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "services/ConstStringKey.h"
#include "services/IQuenlorAdInterface.h"
#include "services/QuenlorAdTypes.h"
#include "services/QuenlorSingleBehaviour.h"

namespace popshop {

class QuenlorAdManager : public engine::Component {
public:
    static inline const char* OnlyOneError =
        "A [QuenlorAdManager] object already exists in this scene - you should never have more than one per scene!";
    static constexpr const char* LaunchCountKey = "Quenlor_LAUNCH_COUNT";
    static constexpr const char* ShowInterCountKey = "showInterCount";
    static constexpr float LoadStepSeconds = 2.f;

    // The held manager, else one found in the loaded scenes (with an error line), else a new
    // persistent object with one. Good for this frame.
    static QuenlorAdManager& Instance();

    // Once per run, from the publisher root: counters, the adapter, then the loads.
    void Init();
    bool initialized() const { return m_initialized; }

    // Set when the page-switch interval has run out; the footer then tries one interstitial.
    bool switchPageInter = false;
    // Clears the flag and starts a timer of "SwitchPage" seconds (scaled time).
    void startSwitchPageTime();

    void ShowBanner();
    void HideBanner();
    void ShowInterstitial(std::function<void(QuenlorIntersitialStatus)> callback, const std::string& placementId,
                          const std::string& placeName);
    void ShowVideo(std::function<void(QuenlorVideoStatus)> callback, const QuenlorVideoPlace& place);
    void ShowNative(float, float, float, float) {}  // no native ads in this game
    void HideNative(bool destroy);

    // The bridge reported the banner opened: the first report after a ShowBanner sends the
    // banner's revenue and its show record.
    static void OnBannerOpened(const std::string& adSourceText);

    // Interstitial shows attempted on this installation (plain preference).
    static int showInterCount();

    static inline bool bannerShow = false;
    static inline bool canShowBannerView = true;

    IQuenlorAdInterface* quenlorAds = nullptr;
    int boolInterReady = 0;       // 1 after a load succeeded, 0 after a failed load or a show
    int boolInterReadyCheck = 2;  // not-ready attempts left before a reload while a load is pending
    std::array<int, 3> interCallbackFlg{};
    std::array<int, 7> callbackFlg{};

private:
    void LoadBanner();
    void LoadInterstitial(const std::string& placementId);
    void LoadVideo();
    void ShowInterOnly(std::function<void(QuenlorIntersitialStatus)> callback, const std::string& placementId,
                       const std::string& placeName);
    void OnVideoStatus(QuenlorVideoStatus status, const std::function<void(QuenlorVideoStatus)>& callback,
                       const QuenlorVideoPlace& place);
    engine::Routine SwitchPageTimer();
    engine::Routine LoadSequence();

    bool m_initialized = false;
};

// The one-call rewarded video of the reward dialogs: for a video that ends exactly one of
// success or failure runs, once; with showPop a failure first shows a pop-up saying why.
class QLRewardAd : public QuenlorSingleBehaviour<QLRewardAd> {
public:
    static void ShowRV(const std::string& position, std::function<void()> success, std::function<void()> notSuccess,
                       bool showPop);
    // The pop-up term of a failed status ("AD/NONET", "AD/NOREADY", "AD/BREAK"); empty otherwise.
    static const char* FailureTerm(QuenlorVideoStatus status);
};

}  // namespace popshop
