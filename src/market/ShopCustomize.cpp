// Bonus and level lookups over the customisation worksheets, and the purchase.
#include "market/ShopCustomize.h"

#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/SpreadsheetDataManager.h"
#include "market/ShopCustomizeCoinManager.h"

namespace popshop {

ShopCustomizeBonusList ShopCustomize::GetBonusList(int level) {
    const auto rows = SpreadsheetDataManager::Instance().GetBaseDataList<ShopCustomizeBonusData>(
        Const::ShopCustomizeBonusDataSheet);
    ShopCustomizeBonusList bonuses;
    for (auto category :
         {ShopCustomizeBonusCategory::Sales, ShopCustomizeBonusCategory::Customer, ShopCustomizeBonusCategory::AdWalker}) {
        std::pair<int, int> found{0, 0};
        for (const auto& row : rows)
            if (row->level <= level && row->Category() == category) found = {row->bonusLevel, row->value};
        bonuses[category] = found;
    }
    return bonuses;
}

int ShopCustomize::GetCustomizeLevel(int points) {
    const auto rows = SpreadsheetDataManager::Instance().GetBaseDataList<ShopCustomizeLevelData>(
        Const::ShopCustomizeLevelDataSheet);
    int level = 1;
    for (const auto& row : rows)
        if (row->point <= points) level = row->level;
    return level;
}

void ShopCustomize::PurchaseItem(const ShopCustomizeData& item) {
    GameData& data = GameDataManager::GameData();
    if (ShopCustomizeCoinManager::ExistsInstance()) {
        auto& coins = ShopCustomizeCoinManager::Instance();
        coins.SubCoin(item.price);
        data.ShopCustomizeCoin = coins.OwnCoin();
    } else {
        data.ShopCustomizeCoin -= item.price;  // bought with no counter on screen
    }
    data.ShopCustomizePoint += item.point;
    data.ShopCustomizeMyItems.push_back(item.id);
    data.ShopCustomizeLevel = GetCustomizeLevel(data.ShopCustomizePoint);
    GameDataManager::SaveGameData();
}

}  // namespace popshop
