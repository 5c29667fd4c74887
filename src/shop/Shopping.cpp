// Owned items and the earned-recipe test.
#include "shop/Shopping.h"

#include <algorithm>
#include <stdexcept>

#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/base/Log.h"

namespace popshop {
namespace {

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

std::out_of_range BadCategory(const ShopData& row) {
    return std::out_of_range("shopData: category " + std::to_string(row.category) + " of row " +
                             std::to_string(row.id) + " is not an owned kind");
}

}  // namespace

int Shopping::GetItemAmount(const ShopData& row) {
    const GameData& data = GameDataManager::GameData();
    switch (row.Category()) {
        case ItemCategory::Pan: return Contains(data.Pans, row.itemId) ? 1 : 0;
        case ItemCategory::Recipe: return Contains(data.MyRecipes, row.itemId) ? 1 : 0;
        case ItemCategory::Material:
            for (const auto& m : data.Material)
                if (m.Id == row.itemId) return m.Amount;
            return 0;
        default: throw BadCategory(row);
    }
}

void Shopping::AddItem(const ShopData& row, int amount) {
    GameData& data = GameDataManager::GameData();
    switch (row.Category()) {
        case ItemCategory::Pan:
            if (!Contains(data.Pans, row.itemId)) data.Pans.push_back(row.itemId);
            return;
        case ItemCategory::Recipe:
            if (Contains(data.MyRecipes, row.itemId)) return;
            data.MyRecipes.push_back(row.itemId);
            ++data.DailyRecipeGetCount;
            return;
        case ItemCategory::Material: {
            auto found = std::find_if(data.Material.begin(), data.Material.end(),
                                      [&](const MaterialData& m) { return m.Id == row.itemId; });
            if (found == data.Material.end()) found = data.Material.insert(data.Material.end(), MaterialData(row.itemId, 0));
            found->Amount += amount;
            return;
        }
        default: throw BadCategory(row);
    }
}

bool Shopping::CheckEarnedRecipe() {
    SpreadsheetDataManager::RowList<ShopData> rows;
    if (!SpreadsheetDataManager::ExistsInstance()) return false;
    try {
        rows = SpreadsheetDataManager::Instance().GetBaseDataList<ShopData>(Const::ShopDataSheet);
    } catch (const WorksheetLoadError& e) {
        engine::Log::Warning(std::string("no shop rows to check recipes against: ") + e.what());
        return false;
    }
    const int videos = GameDataManager::GameData().adCount;
    for (const auto& row : rows)
        if (row && !row->IsHide() && row->Category() == ItemCategory::Recipe && GetItemAmount(*row) == 0 &&
            row->price <= videos)
            return true;
    return false;
}

}  // namespace popshop
