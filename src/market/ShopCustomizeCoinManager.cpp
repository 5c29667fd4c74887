// Customise-coin counts and their roll.
#include "market/ShopCustomizeCoinManager.h"

#include "shell/SoundManager.h"

namespace popshop {

// Holds the coin count in ownCoin_ and passes each change on to the label. SubCoin and AddCoin
// change the count before the label starts rolling, so OwnCoin already returns the final value
// during the animation.
void ShopCustomizeCoinManager::Awake() { CheckInstance(); }

void ShopCustomizeCoinManager::ChangeCoin(int count) {
    ownCoin_ = count;
    if (auto* text = coinCountText.get()) text->ChangeValue(coinTextFormat, ownCoin_);
}

void ShopCustomizeCoinManager::SubCoin(int amount) {
    // There is no floor at zero; the caller must make sure the amount is covered.
    ownCoin_ -= amount;
    if (auto* text = coinCountText.get()) text->CountUpAnimation(coinTextFormat, ownCoin_, coinUpDuration);
}

void ShopCustomizeCoinManager::AddCoin(int count) {
    ownCoin_ += count;
    if (SoundManager::ExistsInstance()) SoundManager::Instance().PlaySE("se_coin_get", 0, 1.f, 1.f);
    if (auto* text = coinCountText.get()) text->CountUpAnimation(coinTextFormat, ownCoin_, coinUpDuration);
}

}  // namespace popshop
