// The market screen's controller: draws what the shop floor on the persistent root does (the
// decorated stall, the cart standing for the shelf, a figure per customer, the brothers and the
// closed sign, each sale's coins flying to the wallet) and adds the screen's own features: the
// wallet and gauge with the level-up, the stock gauge, the increase-customer reward and its 300 s
// wait, the VIP window, the tasting board, the market step of the first-play tutorial and the
// coin gift after the coin push message. Nothing is sold here; everything ends with the scene.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/ProductData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "market/CustomerTypes.h"

namespace popshop {

class BrotherBlueView;
class CustomerController;
class IncreaseCustomerButtonView;
class Market;
class MarketCartView;
class MarketSignBoardView;
class MarketView;
class ShopStockView;
class TutorialObjectMask;
class VipCustomerButtonView;

class MarketManager : public engine::Component {
public:
    static constexpr double refreshWaitTime = 300.0;  // seconds between two increase-customer rewards
    static constexpr double ButtonThrottleSeconds = 0.3;
    static constexpr float CoinEffectSeconds = 1.f;     // from a sale to its coins' flight
    static constexpr double LevelUpWatchDelay = 0.4;
    static constexpr double PromotionLag = 1.0;         // a level-up waits this long after a promotion
    static constexpr int TutorialConversation = 4;
    static constexpr int TutorialConversationBefore = 3;
    static constexpr float TutorialArrowOffset = 50.f;
    static constexpr float TutorialFinishDelay = 3.f;
    static constexpr float ClosedSignDelay = 2.f;
    static constexpr float BlueCloseDelay = 1.f;
    static constexpr int CoinGiftMin = 10, CoinGiftMaxExclusive = 30;

    engine::Handle<MarketView> marketView;
    engine::Handle<engine::GameObject> closeSign;
    engine::Handle<MarketCartView> cartView;
    engine::Handle<BrotherBlueView> blueView;
    engine::Handle<IncreaseCustomerButtonView> rewardButtonView;
    engine::Handle<VipCustomerButtonView> vipCustomerButtonView;
    engine::Handle<MarketSignBoardView> signBoardView;
    engine::Handle<engine::Transform> pinkTarget;
    const engine::ObjectTemplate* coinPrefab = nullptr;  // a text for the amount; its first child starts the flight
    engine::Handle<engine::Transform> rootTransform;     // parent of the coin effects
    engine::Handle<TutorialObjectMask> walkerMask;

    // The stock gauge found in the stock decoration at set-up (none before). Good for this frame.
    ShopStockView* StockView() const;

    // A figure for the walker under this object, following it, tappable once.
    void GenerateCustomer(CustomerController& controller);
    // Brothers and closed sign for a shop state (throws std::out_of_range for another value).
    void SetShopView(ShopState state);
    // The sale effect showing `count`; 1 s later `callback` gets the flight's start (world) and
    // the effect goes.
    void CoinEffect(int count, std::function<void(engine::Vector3)> callback);

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void ShowCoinGift();
    void StartTutorial();
    void OnTutorialConversationEnd();
    void WireLevelUp();
    void WireRewardButtons();
    void WireCountdowns();
    void WireShopFloor();
    void WireTasting();
    void RunTastingSwitch(bool open, bool promotion);
    void OnSale(int coin);
    void OnRefill(bool reshuffled, const std::vector<int>& positions);
    void RedrawCart(bool animate);
    void PushCountdowns();
    void EndVipWindow();
    void SetRewardButtonShown(bool shown);

    engine::Handle<ShopStockView> stockView_;
    Market* market_ = nullptr;  // the persistent root's, alive for the whole run
    std::vector<std::shared_ptr<ProductData>> productDataList_;
    engine::Subject<engine::Unit> customerRewardTimerUpdateSubject_, vipTimerUpdateSubject_, tastingComplete_;
    engine::CompositeDisposable ShopClosedCompositeDisposable;
    bool vipWindowOpen_ = false;
    // The tasting and promotion switch's inputs, each once it has delivered a value.
    std::optional<bool> shopOpen_, promotion_;
    bool tastingSignalled_ = false;
};

}  // namespace popshop
