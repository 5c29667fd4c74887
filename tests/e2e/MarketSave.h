// The save the market's whole-game runs start from: the record of a short first launch with the
// first play done, a full shelf of 20 units in three flavours and grades, one full tank of 20,
// 10 tasting portions, and the shop at level 5 with hearts far from the next level (so no
// level-up pauses the floor).
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "core/Const.h"
#include "core/GameDataManager.h"

namespace popshop::e2e {

inline constexpr int kStallSaveHearts = 100;
inline constexpr int kStallSaveUnits = 40;  // on the shelf and in the tank

inline GameData SavedRecord(const GameRun& game) {
    auto text = game.StoreValue(TobrinStorageFilename::Main_Data, "GameData");
    if (!text || !text->is_string()) {
        ADD_FAILURE() << "no progress record saved";
        return GameDataManager::CreateData();
    }
    return GameDataManager::StringToGameData(text->get<std::string>());
}

inline void StockTheStall(GameData& data) {
    data.FinishedFlags = data.FinishedFlags | TutorialFlag::FirstPlay;
    data.ShopStock.clear();
    for (int i = 0; i < 10; ++i) data.ShopStock.push_back({1, ProductRarity::Normal, 1});
    for (int i = 0; i < 5; ++i) data.ShopStock.push_back({2, ProductRarity::Yellow, 1});
    for (int i = 0; i < 5; ++i) data.ShopStock.push_back({3, ProductRarity::Gold, 1});
    StorageTank tank;
    tank.Capacity = Const::TankCapacity;
    tank.FlavorId = 2;
    tank.AddStock(ProductRarity::Normal, Const::TankCapacity);
    data.StorageTanks = {tank};
    data.TastingCount = 10;
    data.ViewedShopLevel = 5;
    data.Heart = kStallSaveHearts;
}

// Launches once for a record of its own, stocks the stall in it and writes it back.
inline void WriteStallSave(GameRun& game, const std::vector<std::string>& args = {}) {
    ASSERT_EQ(game.Args(args).Frames(2).Launch().exitCode, 0);
    GameData data = SavedRecord(game);
    StockTheStall(data);
    game.WriteStoreValue(TobrinStorageFilename::Main_Data, "GameData", GameDataManager::GameDataToString(data));
}

// Units sold in all and the coins they are worth at the shipped grade prices.
struct SalesTotal {
    int sold = 0;
    int earned = 0;
};
inline SalesTotal SalesOf(const GameData& record) {
    std::ifstream in(std::string(POPSHOP_SOURCE_DIR) + "/data/master/ProductData.json");
    const auto rows = nlohmann::json::parse(in);
    std::map<std::pair<int, int>, int> prices;  // by (flavour, grade)
    for (const auto& row : rows)
        for (int grade = 1; grade <= 6; ++grade)
            prices[{row["id"].get<int>(), grade}] = row["rarity" + std::to_string(grade) + "Price"].get<int>();
    SalesTotal total;
    for (const auto& unit : record.TotalSalesList) {
        total.sold += unit.Stock;
        total.earned += unit.Stock * prices.at({unit.FlavorId, static_cast<int>(unit.Rarity)});
    }
    return total;
}

}  // namespace popshop::e2e
