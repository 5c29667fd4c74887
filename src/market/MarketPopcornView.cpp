// The package's badge and its placing.
#include "market/MarketPopcornView.h"

#include "engine/core/GameObject.h"

namespace popshop {

// Shows or hides the object and sets a rarity badge; activation precedes the Place trigger, which
// is sent only for an animated showing.
void MarketPopcornView::SetActive(bool active, bool animate) {
    gameObject().SetActive(active);
    if (active && animate && animator) animator->SetTrigger(Place);
}

void MarketPopcornView::ChangeRarity(ProductRarity rarity) {
    if (auto* badge = rarityView.get()) badge->SetRarity(rarity);
}

}  // namespace popshop
