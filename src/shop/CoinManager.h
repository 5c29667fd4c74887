// The coin wallet on screen, one per main screen: the count shown and its animations (the
// count-up, the coin icon's "Add", the coin sound, coins flying to the icon), and the coin-video
// button beside it, which pays 100 coins for a watched video at most once every 300 s. The wallet
// never writes the progress record except for that reward: every other caller copies OwnCoin
// into GameData.Coin and saves.
#pragma once
#include <functional>
#include <string>

#include "core/SingletonBehaviour.h"
#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "shell/presentation/TextWithCountUpInt.h"
#include "shop/BulkOrderFlights.h"

namespace popshop {

class GetRewardDialog;

class CoinManager : public SingletonBehaviour<CoinManager> {
public:
    static inline const int Add = engine::Animator::StringToHash("Add");
    static constexpr double refreshWaitTime = 300.0;  // seconds between two coin-video rewards
    static inline const std::string EffectTrigger = "Effect";

    engine::Handle<engine::ui::RectTransform> coinIconTransform;  // where flights end
    engine::Handle<TextWithCountUpInt> coinCountText;
    engine::Handle<engine::Animator> coinAnimator;  // the coin icon's, with the trigger "Add"
    // The single flying coin of AddCoinWithEffect, with an animator that has the trigger "Effect".
    const engine::ObjectTemplate* coinPrefab = nullptr;
    engine::Handle<BulkOrderFlights> bulkOrderAchievedEffect;
    float coinUpDuration = 0.5f;
    float coinMoveDuration = 0.5f;
    engine::Handle<engine::Transform> rootTransform;  // parent of flying coins
    engine::Handle<engine::ui::Button> coinvideoButton;
    int refreshRewardCoin = 100;
    std::string coinTextFormat = "{0}    ";
    // Set by a screen whose sale flights show the shop floor's coins arriving (the market):
    // there the text waits for the flight; elsewhere it counts up as the coins move in.
    bool saleCoinsFly = false;

    int OwnCoin() const { return ownCoin_; }
    // Shows the count at once (stopping a running count-up).
    void ChangeCoin(int count);
    // Adds, fires "Add", plays "se_coin_get" and counts the text up over coinUpDuration.
    void AddCoin(int count);
    // Takes away and counts the text down (shows it at once while the text is hidden).
    void SubCoin(int count);
    // Adds at once; one coin flies from `pos` (world) to the icon and the count-up starts on its
    // arrival, followed by `onComplete`.
    void AddCoinWithEffect(int count, engine::Vector3 pos, std::function<void()> onComplete);
    // The flight of AddCoinWithEffect for coins the wallet already holds (a sale's, taken in by
    // TakeSaleCoins): nothing is added again.
    void FlyCoinIn(engine::Vector3 pos, std::function<void()> onComplete);
    // Adds at once; the bulk-order coins fly from `beginPos` to the icon, then "Add" and the
    // count-up. No sound.
    void AddCoinForBulkOrder(int count, engine::Vector3 beginPos);
    // The coins of a sale as they move into the record, on every screen: added at once, so a
    // later copy of OwnCoin into the record keeps them; the text counts up unless a sale flight
    // shows them (saleCoinsFly).
    void TakeSaleCoins(int count);
    // The number the text shows now (mid-roll during a count).
    int ShownCoin() const;
    // Whether a tap on the coin-video button now is ignored: its offer or coins dialog is open.
    bool IsCoinVideoOpen() const { return videoFlow_ != VideoFlow::Idle; }
    // The close of a coins dialog of the shared coin video (the wallet's or the kitchen's):
    // `reward` goes into the current wallet (else straight into the record) and is booked, the
    // 300 s wait starts and all is saved.
    static void PayCoinVideo(int reward);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    enum class VideoFlow { Idle, OfferOpening, OfferOpen, CoinDialog };

    void CountUp();
    void Fly(engine::Vector3 pos, std::function<void()> onComplete);
    void OnCoinVideoTap();

    int ownCoin_ = 0;
    VideoFlow videoFlow_ = VideoFlow::Idle;
    engine::Handle<GetRewardDialog> offer_;
};

}  // namespace popshop
