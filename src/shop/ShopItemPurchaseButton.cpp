/*
 * Decides which looks of the purchase button are on, from the item's type, whether it is owned and
 * whether it can be bought now. SetItemType and SetItemPurchased only store their part for the
 * button's state, so both have to come before SetButtonActive, which combines them.
 */
#include "shop/ShopItemPurchaseButton.h"

#include <stdexcept>
#include <string>

#include "core/GameObjectExtensions.h"
#include "shell/UiStreams.h"

namespace popshop {
namespace {

// Puts the raw number in the message: a type of 5 gives "type: 5 is not a shop item type".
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
            GameObjectExtensions::SetActive(learnedObject, category == ItemCategory::Recipe);
            GameObjectExtensions::SetActive(purchasedObject, category == ItemCategory::Pan);
            return;
        // SetButtonActive does not touch the owned look for consumables, so a reused row has to
        // clear it here.
        case ShopItemType::Consumable: GameObjectExtensions::SetActive(soldOutObject, false); return;
    }
    // Each known type returns above, so only a number outside the enum, cast from the row's data,
    // gets here.
    throw BadType(type);
}

void ShopItemPurchaseButton::SetButtonActive(bool active) {
    switch (itemType) {
        case ShopItemType::NonConsumable:
            // Owned wins over active: once purchased, both the usable and unusable looks are off
            // and only soldOutObject shows.
            GameObjectExtensions::SetActive(onObject, active && !isPurchased);
            GameObjectExtensions::SetActive(offObject, !active && !isPurchased);
            GameObjectExtensions::SetActive(soldOutObject, isPurchased);
            return;
        case ShopItemType::Consumable:
            GameObjectExtensions::SetActive(onObject, active);
            GameObjectExtensions::SetActive(offObject, !active);
            return;
    }
    throw BadType(itemType);
}

}  // namespace popshop
