// The coin wallet on screen, one per main screen: the count shown and its animations. It never
// writes the progress record; the caller copies OwnCoin into GameData and saves. The full
// wallet (its coin flights) comes with the shop.
#pragma once
#include <string>

#include "core/SingletonBehaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace popshop {

class CoinManager : public SingletonBehaviour<CoinManager> {
public:
    static constexpr float CountSeconds = 0.5f;
    static inline const std::string CoinFormat = "{0:#,0}";

    engine::Handle<engine::ui::Text> coinText;

    int OwnCoin() const { return ownCoin_; }
    // Shows the count at once.
    void ChangeCoin(int count);
    // Adds, plays "se_coin_get" and counts the text up over 0.5 s.
    void AddCoin(int count);
    // Takes away and counts the text down (at once while the text is hidden).
    void SubCoin(int count);
    int ShownCoin() const { return shown_; }

protected:
    void Awake() override;

private:
    void Show(int value);
    void CountTo(int value);

    int ownCoin_ = 0;
    int shown_ = 0;
    engine::Coroutine counting_;
};

}  // namespace popshop
