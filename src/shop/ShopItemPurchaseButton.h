// The coin-purchase button of a shop row: usable and not usable looks, and for an item owned
// once the owned look with its label ("Learned" for a recipe, "Owned" for a pan).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/rx/Observable.h"
#include "engine/ui/Button.h"
#include "shop/ShopData.h"

namespace popshop {

class ShopItemPurchaseButton : public engine::Component {
public:
    engine::Handle<engine::ui::Button> purchaseButton;
    engine::Handle<engine::GameObject> onObject, offObject, soldOutObject, learnedObject, purchasedObject;
    ShopItemType itemType = ShopItemType::Consumable;
    bool isPurchased = false;

    // Taps on the button; the stream ends with the button.
    engine::Observable<engine::Unit> ClickObservable();
    // Other types are out of range ("type").
    void SetItemType(ItemCategory category, ShopItemType type);
    void SetItemPurchased(bool active) { isPurchased = active; }
    void SetButtonActive(bool active);
};

}  // namespace popshop
