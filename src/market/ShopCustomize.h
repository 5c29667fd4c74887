// Shop customisation bookkeeping: which bonuses a customise level gives, and what buying a
// decoration changes in the progress record (coins, points, owned items, customise level).
#pragma once

#include <map>
#include <utility>

#include "market/ShopCustomizeData.h"

namespace popshop {

// (bonus grade shown to the player, value) per bonus category; always all three categories.
using ShopCustomizeBonusList = std::map<ShopCustomizeBonusCategory, std::pair<int, int>>;

class ShopCustomize {
public:
    // For each category the last "ShopCustomizeBonusData" row (sheet order) whose level is at
    // most `level`; (0, 0) where none is.
    static ShopCustomizeBonusList GetBonusList(int level);
    // The level of the last "ShopCustomizeLevelData" row whose points are at most `points`; 1
    // when none is.
    static int GetCustomizeLevel(int points);
    // Pays for the decoration, adds its points and the item, recomputes the customise level and
    // saves. The caller has checked that the coins cover the price.
    static void PurchaseItem(const ShopCustomizeData& item);
};

}  // namespace popshop
