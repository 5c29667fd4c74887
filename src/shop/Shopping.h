// The shop's inventory operations that every screen uses: how many of an item the player owns,
// granting items, and whether a recipe can be had for the videos already watched. The shopping
// screen itself comes with the shop.
#pragma once
#include "shop/ShopData.h"

namespace popshop {

class Shopping {
public:
    // Pans and recipes count 0 or 1; materials their amount. Other categories are out of range.
    static int GetItemAmount(const ShopData& shopData);
    // Does not save: the caller saves.
    static void AddItem(const ShopData& shopData, int amount);
    // True when a listed recipe is not owned yet and needs no more videos than were watched.
    static bool CheckEarnedRecipe();
};

}  // namespace popshop
