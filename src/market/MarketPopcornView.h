// One popcorn package of the market: on the cart, in a customer's hands and in a want bubble.
// It shows its grade's badge and pops in with "Place" when put on the cart.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "field/RarityView.h"

namespace popshop {

class MarketPopcornView : public engine::Component {
public:
    static inline const int Place = engine::Animator::StringToHash("Place");

    engine::Handle<engine::Animator> animator;
    engine::Handle<RarityView> rarityView;

    // Shown or hidden; shown with animation it pops in.
    void SetActive(bool active, bool animate);
    void ChangeRarity(ProductRarity rarity);
};

}  // namespace popshop
