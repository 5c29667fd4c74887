// The ad interface over the publisher bridge: turns the ad manager's calls into bridge calls
// with the placement ids and turns the bridge's answers (through the receiver's events) back into
// load results and statuses. One per process, made on first use; Init wires it anew each run.
#pragma once

#include <memory>
#include <vector>

#include "services/IQuenlorAdInterface.h"
#include "services/bridge/QuenlorCurrentcyAdSingle.h"

namespace popshop {

class QuenlorSDKAdapter : public IQuenlorAdInterface {
public:
    static QuenlorSDKAdapter& Instance();

    void Init() override;
    void LoadBanner(LoadCallback callback) override;
    void LoadInterstitial(LoadCallback callback, const std::string& placementId) override;
    void LoadVideo(LoadCallback callback) override;
    void LoadNative(LoadCallback callback, float width, float height) override;
    void ShowVideo(const std::string& showPlace, VideoCallback callback) override;
    void ShowIntersitial(InterstitialCallback callback, const std::string& placementId) override;
    void ShowBanner() override;
    void HideBanner() override;
    void RemoveBanner() override;
    void ShowNative(float x, float y, float width, float height) override;
    void RemoveNative(bool destroy) override;
    void ShowCrossPromotion(const std::string& place, const std::string& url) override;
    bool IsReadyVideo() override;
    bool IsReadyIntersitial(const std::string& placementId) override;
    bool IsReadyBanner() override;
    bool IsReadyNative() override;

    // Back to before Init: no wrapper, no callbacks, no subscriptions (tests).
    void Reset();

    // The bridge wrapper; null until Init.
    QuenlorCurrentcyAdSingle* currAdSingle() { return _currAdSigle.get(); }

    bool m_bannerLoaded = false;
    bool m_bannerHasShowed = false;
    bool m_nativeShowed = false;

private:
    void Subscribe();

    std::unique_ptr<QuenlorCurrentcyAdSingle> _currAdSigle;
    LoadCallback m_bannerLoadCallback, m_intersitialLoadCallback, m_videoLoadCallback, m_nativeLoadCallback;
    VideoCallback m_videoShowCallback;
    InterstitialCallback m_intersitialShowCallback;
    std::vector<int> subscriptions_;
};

}  // namespace popshop
