// The coin wallet on screen, one per main screen: the count shown and its animations. It never
// writes the progress record; the caller copies OwnCoin into GameData and saves. The full
// wallet (its coin flights) comes with the shop.
#pragma once
#include <string>

#include "core/SingletonBehaviour.h"
#include "engine/core/Handle.h"
#include "shell/presentation/TextWithCountUpInt.h"

namespace popshop {

class CoinManager : public SingletonBehaviour<CoinManager> {
public:
    static constexpr float CountSeconds = 0.5f;
    static inline const std::string CoinFormat = "{0:#,0}";

    engine::Handle<TextWithCountUpInt> coinText;

    int OwnCoin() const { return ownCoin_; }
    // Shows the count at once.
    void ChangeCoin(int count);
    // Adds, plays "se_coin_get" and counts the text up over 0.5 s (at once while it is hidden).
    void AddCoin(int count);
    // Takes away and counts the text down.
    void SubCoin(int count);
    // The coins of a sale as they enter the balance, in any screen: counted up without a sound,
    // so a later copy of OwnCoin into the record keeps them.
    void TakeSaleCoins(int count);
    // The number the text shows now (mid-roll during a count).
    int ShownCoin() const { return coinText ? coinText->value : ownCoin_; }

protected:
    void Awake() override;

private:
    int ownCoin_ = 0;
};

}  // namespace popshop
