#include "shop/ShopItemPurchaseButton.h"

#include <stdexcept>
#include <string>

#include "shell/UiStreams.h"

namespace popshop {
namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.get()) o->SetActive(shown);
}

std::out_of_range BadType(ShopItemType type) {
    return std::out_of_range("type: " + std::to_string(static_cast<int>(type)) + " is not a shop item type");
}

}  // namespace

engine::Observable<engine::Unit> ShopItemPurchaseButton::ClickObservable() {
    auto* button = purchaseButton.get();
    return button ? OnClickAsObservable(*button) : engine::Observable<engine::Unit>();
}

void ShopItemPurchaseButton::SetItemType(ItemCategory category, ShopItemType type) {
    itemType = type;
    switch (type) {
        case ShopItemType::NonConsumable:
            Show(learnedObject, category == ItemCategory::Recipe);
            Show(purchasedObject, category == ItemCategory::Pan);
            return;
        case ShopItemType::Consumable: Show(soldOutObject, false); return;
    }
    throw BadType(type);
}

void ShopItemPurchaseButton::SetButtonActive(bool active) {
    switch (itemType) {
        case ShopItemType::NonConsumable:
            Show(onObject, active && !isPurchased);
            Show(offObject, !active && !isPurchased);
            Show(soldOutObject, isPurchased);
            return;
        case ShopItemType::Consumable:
            Show(onObject, active);
            Show(offObject, !active);
            return;
    }
    throw BadType(itemType);
}

}  // namespace popshop
