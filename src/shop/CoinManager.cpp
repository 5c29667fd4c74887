// Wallet counts and their roll-up.
#include "shop/CoinManager.h"

#include "core/BehaviourExtensions.h"
#include "core/GameDataManager.h"
#include "engine/base/CompositeFormat.h"
#include "engine/core/GameObject.h"
#include "shell/SoundManager.h"

namespace popshop {

void CoinManager::Awake() {
    if (CheckInstance()) return;
    ownCoin_ = GameDataManager::GameData().Coin();
    Show(ownCoin_);
}

void CoinManager::Show(int value) {
    shown_ = value;
    if (auto* text = coinText.get()) text->SetText(engine::Format(CoinFormat, value));
}

void CoinManager::CountTo(int value) {
    BehaviourExtensions::SafeStopRoutine(*this, counting_);
    auto* text = coinText.get();
    if (!text || !text->gameObject().activeInHierarchy()) {
        Show(value);
        return;
    }
    const int from = shown_;
    counting_ = BehaviourExtensions::CallLerpSmooth(*this, CountSeconds, [this, from, value](float t) {
        Show(from + static_cast<int>(static_cast<float>(value - from) * t));
    });
}

void CoinManager::ChangeCoin(int count) {
    BehaviourExtensions::SafeStopRoutine(*this, counting_);
    ownCoin_ = count;
    Show(count);
}

void CoinManager::AddCoin(int count) {
    ownCoin_ += count;
    if (SoundManager::ExistsInstance()) SoundManager::Instance().PlaySE("se_coin_get", 0, 1.f, 1.f);
    CountTo(ownCoin_);
}

void CoinManager::SubCoin(int count) {
    ownCoin_ -= count;
    CountTo(ownCoin_);
}

}  // namespace popshop
