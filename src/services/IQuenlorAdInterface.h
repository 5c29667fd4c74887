// The ad manager's view of an ad network: loads with a result callback, shows with a status
// callback, readiness questions. QuenlorSDKAdapter implements it over the publisher bridge.
#pragma once

#include <functional>
#include <string>

#include "services/QuenlorAdTypes.h"

namespace popshop {

class IQuenlorAdInterface {
public:
    using LoadCallback = std::function<void(bool)>;
    using VideoCallback = std::function<void(QuenlorVideoStatus)>;
    using InterstitialCallback = std::function<void(QuenlorIntersitialStatus)>;

    virtual ~IQuenlorAdInterface() = default;

    virtual void Init() = 0;
    virtual void LoadBanner(LoadCallback callback) = 0;
    virtual void LoadInterstitial(LoadCallback callback, const std::string& placementId) = 0;
    virtual void LoadVideo(LoadCallback callback) = 0;
    virtual void LoadNative(LoadCallback callback, float width, float height) = 0;
    virtual void ShowVideo(const std::string& showPlace, VideoCallback callback) = 0;
    virtual void ShowIntersitial(InterstitialCallback callback, const std::string& placementId) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void RemoveBanner() = 0;
    virtual void ShowNative(float x, float y, float width, float height) = 0;
    virtual void RemoveNative(bool destroy) = 0;
    virtual void ShowCrossPromotion(const std::string& place, const std::string& url) = 0;
    virtual bool IsReadyVideo() = 0;
    virtual bool IsReadyIntersitial(const std::string& placementId) = 0;
    virtual bool IsReadyBanner() = 0;
    virtual bool IsReadyNative() = 0;
};

}  // namespace popshop
