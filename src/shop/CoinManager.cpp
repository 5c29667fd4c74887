// Wallet counts, their count-ups and coin flights, and the coin-video button.
#include "shop/CoinManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/BehaviourExtensions.h"
#include "core/GameClock.h"
#include "core/GameDataManager.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "shell/SoundManager.h"
#include "shell/UiStreams.h"
#include "shell/VibrationManager.h"
#include "shop/CoinGetDialog.h"
#include "shop/GetRewardDialog.h"

namespace popshop {

namespace {

constexpr const char* kCoinSound = "se_coin_get";
constexpr float kFlyingCoinLife = 1.f;  // seconds the flown coin stays after its "Effect"

void PlayCoinSound() {
    if (SoundManager::ExistsInstance()) SoundManager::Instance().PlaySE(kCoinSound, 0, 1.f, 1.f);
}

// Whole seconds until the next coin video, truncated toward zero (negative once it is due).
long long SecondsUntilCoinVideo() {
    const auto next = engine::DateTime::SpecifyKind(
        engine::DateTime::FromBinary(GameDataManager::GameData().kitchenRefreshTime), engine::DateTimeKind::Utc);
    const double seconds = (next - GameClock::UtcNow()).TotalSeconds();
    return static_cast<long long>(std::clamp(seconds, -1e15, 1e15));
}

}  // namespace

void CoinManager::Awake() { CheckInstance(); }

void CoinManager::Start() {
    if (auto* button = coinvideoButton.get())
        OnClickAsObservable(*button).Subscribe([this](engine::Unit) { OnCoinVideoTap(); }).AddTo(*this);
}

int CoinManager::ShownCoin() const {
    const auto* text = coinCountText.get();
    return text ? text->value : ownCoin_;
}

void CoinManager::ChangeCoin(int count) {
    ownCoin_ = count;
    if (auto* text = coinCountText.get()) text->ChangeValue(coinTextFormat, count);
}

void CoinManager::CountUp() {
    if (auto* text = coinCountText.get()) text->CountUpAnimation(coinTextFormat, ownCoin_, coinUpDuration);
}

void CoinManager::AddCoin(int count) {
    ownCoin_ += count;
    if (auto* icon = coinAnimator.get()) icon->SetTrigger(Add);
    PlayCoinSound();
    CountUp();
}

void CoinManager::SubCoin(int coin) {
    ownCoin_ -= coin;
    CountUp();  // an inactive text shows the new count at once
}

void CoinManager::TakeSaleCoins(int count) {
    ownCoin_ += count;
    if (!saleCoinsFly) CountUp();
}

void CoinManager::AddCoinWithEffect(int count, engine::Vector3 pos, std::function<void()> onComplete) {
    ownCoin_ += count;
    Fly(pos, std::move(onComplete));
}

void CoinManager::FlyCoinIn(engine::Vector3 pos, std::function<void()> onComplete) { Fly(pos, std::move(onComplete)); }

// The coin moves on t*t from `pos` to where the icon was at the start; the frame after it
// arrives it plays "Effect" (and goes 1 s later), the icon takes "Add", and the text counts up
// to whatever the wallet holds by then.
void CoinManager::Fly(engine::Vector3 pos, std::function<void()> onComplete) {
    const auto* icon = coinIconTransform.get();
    const engine::Vector3 target = icon ? icon->position() : pos;
    engine::Handle<engine::GameObject> coin;
    if (coinPrefab) coin = &engine::Object::Instantiate(*coinPrefab, pos, engine::Quaternion::identity(), rootTransform.get());
    auto arrive = [this, coin, onComplete = std::move(onComplete)] {
        if (auto* flown = coin.get()) {
            if (auto* animator = flown->GetComponent<engine::Animator>()) animator->SetTrigger(EffectTrigger);
            engine::Object::Destroy(flown, kFlyingCoinLife);
        }
        if (VibrationManager::ExistsInstance()) VibrationManager::Instance().PlayVibrationOnceWeak();
        if (auto* animator = coinAnimator.get()) animator->SetTrigger(Add);
        PlayCoinSound();
        CountUp();
        if (onComplete) onComplete();
    };
    BehaviourExtensions::CallLerp(
        *this, coinMoveDuration,
        [coin, pos, target](float t) {
            if (auto* flown = coin.get()) flown->transform().SetPosition(engine::Vector3::LerpUnclamped(pos, target, t * t));
        },
        [this, arrive = std::move(arrive)] { BehaviourExtensions::CallWaitForSeconds(*this, 0.f, arrive); });
}

void CoinManager::AddCoinForBulkOrder(int count, engine::Vector3 beginPos) {
    ownCoin_ += count;
    auto* effect = bulkOrderAchievedEffect.get();
    const auto* icon = coinIconTransform.get();
    if (!effect || !icon) {
        CountUp();
        return;
    }
    engine::Handle<CoinManager> self = this;
    effect->PlayCoinEffect(beginPos, icon->position(), [self] {
        auto* wallet = self.get();
        if (!wallet) return;
        if (auto* animator = wallet->coinAnimator.get()) animator->SetTrigger(Add);
        wallet->CountUp();
    });
}

// ---- the coin-video button ----

void CoinManager::Update() {
    // The flow stays open from the tap until its offer is gone without a video (closed, cold
    // notice, failed video) or, after a watched one, until the coins dialog has paid.
    if (videoFlow_ == VideoFlow::OfferOpening) {
        if (auto* offer = engine::Object::FindObjectOfType<GetRewardDialog>()) {
            offer_ = offer;
            videoFlow_ = VideoFlow::OfferOpen;
        }
    } else if (videoFlow_ == VideoFlow::OfferOpen && !offer_) {
        videoFlow_ = VideoFlow::Idle;
    }
}

void CoinManager::OnCoinVideoTap() {
    if (IsCoinVideoOpen()) return;  // one offer at a time: a second tap would pay twice
    videoFlow_ = VideoFlow::OfferOpening;
    if (SecondsUntilCoinVideo() >= 1) {
        GetRewardDialog::ShowColdVideoDialog([] {}, {});
        return;
    }
    engine::Handle<CoinManager> self = this;
    const int reward = refreshRewardCoin;
    GetRewardDialog::ShowCoinDialog(
        [self, reward] {
            if (auto* wallet = self.get()) wallet->videoFlow_ = VideoFlow::CoinDialog;
            CoinGetDialog::ShowDialog(
                reward,
                [self, reward] {
                    PayCoinVideo(reward);
                    if (auto* wallet = self.get()) wallet->videoFlow_ = VideoFlow::Idle;
                },
                false);
        },
        {});
}

void CoinManager::PayCoinVideo(int reward) {
    GameData& data = GameDataManager::GameData();
    if (ExistsInstance()) {
        CoinManager& wallet = Instance();
        wallet.AddCoin(reward);
        data.SetCoin(wallet.OwnCoin());
    } else {
        // The screen went while the dialog was open: the reward still reaches the record.
        data.SetCoin(data.coin + reward);
    }
    data.kitchenRefreshTime = (GameClock::UtcNow() + engine::TimeSpan::FromSeconds(refreshWaitTime)).ToBinary();
    GameDataManager::SaveGameData();
}

}  // namespace popshop
