// Wallet counts and their roll-up.
#include "shop/CoinManager.h"

#include "core/GameDataManager.h"
#include "engine/core/GameObject.h"
#include "shell/SoundManager.h"

namespace popshop {

void CoinManager::Awake() {
    if (CheckInstance()) return;
    ownCoin_ = GameDataManager::GameData().Coin();
    if (auto* text = coinText.get()) text->ChangeValue(CoinFormat, ownCoin_);
}

void CoinManager::ChangeCoin(int count) {
    ownCoin_ = count;
    if (auto* text = coinText.get()) text->ChangeValue(CoinFormat, count);
}

void CoinManager::AddCoin(int count) {
    ownCoin_ += count;
    if (SoundManager::ExistsInstance()) SoundManager::Instance().PlaySE("se_coin_get", 0, 1.f, 1.f);
    if (auto* text = coinText.get()) text->CountUpAnimation(CoinFormat, ownCoin_, CountSeconds);
}

void CoinManager::SubCoin(int count) {
    ownCoin_ -= count;
    if (auto* text = coinText.get()) text->CountUpAnimation(CoinFormat, ownCoin_, CountSeconds);
}

void CoinManager::TakeSaleCoins(int count) {
    ownCoin_ += count;
    if (auto* text = coinText.get()) text->CountUpAnimation(CoinFormat, ownCoin_, CountSeconds);
}

}  // namespace popshop
