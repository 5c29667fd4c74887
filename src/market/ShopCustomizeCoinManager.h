// The customise-coin counter of the market and customisation screens: the count shown and its
// animations. It never writes the progress record; whoever changes the coins copies OwnCoin into
// GameData.ShopCustomizeCoin and saves.
#pragma once

#include <string>

#include "core/SingletonBehaviour.h"
#include "engine/core/Handle.h"
#include "shell/presentation/TextWithCountUpInt.h"

namespace popshop {

class ShopCustomizeCoinManager : public SingletonBehaviour<ShopCustomizeCoinManager> {
public:
    engine::Handle<TextWithCountUpInt> coinCountText;
    float coinUpDuration = 0.5f;
    std::string coinTextFormat = "{0}";

    int OwnCoin() const { return ownCoin_; }
    // Shows the count at once.
    void ChangeCoin(int count);
    // Takes away and counts down; a hidden counter shows the new value at once.
    void SubCoin(int amount);
    // Adds, plays "se_coin_get" and counts up (also for 0).
    void AddCoin(int count);

protected:
    void Awake() override;

private:
    int ownCoin_ = 0;
};

}  // namespace popshop
