// The footer tab bar of the main screens: marks the current tab, switches screens on the first
// tab click, shows the kitchen, stock, mini-game and ripe-corn badges, keeps the mini-game tab
// locked below shop level 8, and is where a page-switch interstitial may show, followed by a
// small coin reward.
#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "services/QuenlorAdManager.h"
#include "shell/FooterButton.h"
#include "shell/GameScenes.h"

namespace popshop {

class FooterManager : public engine::Component {
public:
    static constexpr double LockedClickThrottleSeconds = 0.2;
    static inline const char* FirstMainPageKey = "ATTRIBUTION_FIRSTMAINPAGE";

    engine::Handle<FooterButton> kitchenButton, fieldButton, stockButton, saleButton, productManagementButton,
        scrollGameButton;
    engine::Handle<engine::ui::Button> scrollGameLockedButton;
    engine::Handle<engine::GameObject> stockNotifyIcon, kitchenNotifyIcon, scrollGameNotifyIcon, fieldCornIcon;
    // Whether the Push1 marker now set has already sent the player to the market this run (the
    // market screen clears the marker itself when it pays the gift).
    static inline bool marketPushSent = false;

    int refreshRewardCoin = 10;
    float falshCorn = 0.f;

    // What the interstitial's status does: only a close pays, through the coin dialog.
    void OnInterstitialStatus(QuenlorIntersitialStatus status);
    // The coin dialog's close after an interstitial: pays the reward into the wallet (or the
    // record, on a screen without one) and saves.
    static void PayInterstitialReward(int reward);

    // Whether a footer bar is on screen (the banner sits over it, else at the screen's bottom).
    static bool AnyShown() { return shownCount_ > 0; }

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override { ++shownCount_; }
    void OnDisable() override { --shownCount_; }

private:
    static inline int shownCount_ = 0;
    // The screen a push-open marker sends the player to, once per marker; Push2 and Push3 are
    // cleared here, Push1 by the market screen.
    static std::optional<GameScenes> TakePushMarker();
    void WireTabs(GameScenes current);
    void WireMiniGameLock();
};

}  // namespace popshop
