// The game-facing ad manager of the publisher layer: the page-switch timer that allows one
// interstitial per interval, interstitials, the banner and rewarded videos. Until the publisher
// bridge comes, this stand-in writes every request to the log and reports that no ad was shown
// (interstitials FAIL, videos NOREADY). Created on first use under a persistent object.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "services/ConstStringKey.h"

namespace popshop {

enum class QuenlorVideoStatus { NONET = 0, NOREADY = 1, SUCCESS = 2, FAIL = 3, CANCEL = 4, SHOW = 5, CLOSE = 6 };
enum class QuenlorIntersitialStatus { SHOW = 0, FAIL = 1, CLOSE = 2 };

const char* ToString(QuenlorVideoStatus status);

struct QuenlorVideoPlace {
    std::string ClickPlace;
    std::string ShowPlace;
    std::string RewardPlace;
};

class QuenlorAdManager : public engine::Component {
public:
    static QuenlorAdManager& Instance();

    // Set when the page-switch interval has run out; the footer then tries one interstitial.
    bool switchPageInter = false;
    // Clears the flag and starts the timer ("SwitchPage" seconds, 300 by default).
    void startSwitchPageTime();

    void ShowInterstitial(std::function<void(QuenlorIntersitialStatus)> callback, const std::string& placementId,
                          const std::string& placeName);
    void ShowBanner();
    void HideBanner();
    void ShowVideo(std::function<void(QuenlorVideoStatus)> callback, const QuenlorVideoPlace& place);

    static constexpr int kDefaultSwitchPageSeconds = 300;

private:
    engine::Routine SwitchPageTimer(int seconds);
};

// The one-call rewarded video of the reward dialogs: exactly one of success or failure runs for a
// video that ends.
class QLRewardAd {
public:
    static void ShowRV(const std::string& position, std::function<void()> success, std::function<void()> notSuccess,
                       bool showPop);
};

}  // namespace popshop
