// The kitchen (scene Main), the game's home: its music, the cook button to the recipe list, the
// wallet and heart gauge with the level-up, the coin reward for a rewarded video every 300 s,
// a new game's set-up and first-play tutorial, the automatic cooker's button from its shop level
// on, and the phone that brings bulk orders.
//
// Index of the code: KitchenManager.cpp (opening, first play, coin reward, countdown),
// KitchenPhone.cpp (the bulk-order phone), KitchenAutoCook.cpp (the cooker's button).
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/rx/SerialDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kitchen/AutoCookView.h"
#include "kitchen/BulkOrderIndicatorView.h"
#include "kitchen/BulkOrderOffer.h"
#include "kitchen/KitchenView.h"

namespace popshop {

class KitchenManager : public engine::Component {
public:
    // The wait from one coin reward to the next is the wallet's coin video's, CoinManager::refreshWaitTime.
    static inline const std::string remainTimeFormat = "{0:D2}:{1:D2}";
    static inline const std::string PhoneSound = "se_Main_phone_sound";
    static constexpr double ButtonThrottleSeconds = 0.3;
    static constexpr double PhoneThrottleSeconds = 1.0;
    static constexpr double LevelUpDelaySeconds = 0.4;
    static constexpr int NewGameCornSeed = 100;
    static constexpr int StarterMaterialId = 2;
    static constexpr int FirstPlayConversation = 1, ReturnConversation = 3, AutoCookConversation = 14;

    int livelyRate = 7;           // a reward time whose seconds digit is below this makes the kitchen lively
    int refreshRewardCoin = 100;  // coins of one coin reward
    engine::Handle<engine::ui::Button> cookingButton, adButton;
    engine::Handle<engine::GameObject> DisableObject;  // shown instead of adButton while the wait runs
    engine::Handle<engine::ui::Text> remainTimeText;
    engine::Handle<KitchenView> kitchenView;
    engine::Handle<BulkOrderIndicatorView> orderIndicatorView;
    engine::Handle<AutoCookView> autoCookView;

    void SetButtonActive(bool active);
    void SetTime(int seconds);
    // Counts `time` seconds down on the wait's text once a second; the button returns at 0.
    void ResetTimer(int time);
    // Whether the kitchen is lively after a reward that set this next-reward time.
    bool IsLivelyTime(int64_t refreshTime) const;
    // An event opens the coin offer as a tap on adButton does.
    void ShowAdDialog() { showAdDialogSubject_.OnNext(engine::Unit{}); }
    bool IsShowAd() const { return isshowad_; }

    // The bulk-order phone.
    BulkOrderCheck CheckBulkOrder() const;
    void CheckOrderAndSetPhoneTap();
    void SetPhoneTap();
    void BulkOrderShowDialogWithSetup();

    // The sum of what can be sold, cooked or spent: shelf units, tank units, coins, materials.
    static int OwnedTotal(const GameData& data);
    // A brand-new game's record, before its level-1 dialog.
    static void SetUpNewGame(GameData& data);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RunFirstPlay();
    void ShowCookingMask();
    void ShowShopMask();
    void OpenCoinOffer();
    void PayCoinReward();
    engine::Routine TimeCountDown();
    void StartCountDown();
    void ChooseAnimation(bool lively);

    void WireAutoCook();
    void SetAutoCookVisible();
    void ResetAutoCookTimer();
    void OnAutoCookTap();

    void AcceptOrder(int nextOrderId, int nextOrderLevel);

    engine::Subject<engine::Unit> showAdDialogSubject_;
    engine::SerialDisposable timerDisposable_;
    engine::SerialDisposable tapPhoneDisposable_;
    engine::Handle<engine::GameObject> cookingMask_;
    engine::Coroutine countDown_;
    bool isshowad_ = false;
};

}  // namespace popshop
