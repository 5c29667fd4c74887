// Stock placement: the shelf first, then the tanks of the flavour from the fullest, then empty
// tanks; the rest is dropped, and MoveStock always ends at 0.
#include <gtest/gtest.h>

#include "core/GameDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "kitchen/CookingResult.h"
#include "market/Market.h"
#include "tests/game/StoreFixture.h"

namespace popshop {
namespace {

StorageTank Tank(int flavor, int stock) {
    StorageTank tank;
    tank.Capacity = 20;
    tank.FlavorId = flavor;
    if (stock > 0) tank.AddStock(ProductRarity::Normal, stock);
    return tank;
}

class StockPlacement : public testing::RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        data_ = &GameDataManager::GameData();
    }
    GameData* data_ = nullptr;
    engine::TestRuntime rt;
};

TEST_F(StockPlacement, TheShelfTakesWhatFitsAndTheRestIsLostWithoutFreeTanks) {
    data_->ShopStock.assign(18, ProductStockData{2, ProductRarity::Normal, 0});
    data_->StorageTanks = {Tank(5, 20)};
    auto& market = engine::GameObject::Create("DontDestroyObject").AddComponent<Market>();
    ProductStockData batch{1, ProductRarity::Silver, 10};
    CookingResult::MoveStock(batch);
    EXPECT_EQ(batch.Stock, 0);
    ASSERT_EQ(data_->ShopStock.size(), 20u);
    EXPECT_EQ(data_->ShopStock[19], (ProductStockData{1, ProductRarity::Silver, 0}));
    EXPECT_EQ(data_->StorageTanks[0].Stock(), 20);
    EXPECT_EQ(data_->StorageTanks[0].FlavorId, 5);
    EXPECT_EQ(market.DisplayFlavors(), (std::vector<int>{2, 1}));  // the new flavour joins the display
    EXPECT_TRUE(market.IsOpen());
}

TEST_F(StockPlacement, TanksOfTheFlavourFillFromTheFullestThenEmptyOnes) {
    data_->ShopStock.assign(20, ProductStockData{2, ProductRarity::Normal, 0});
    data_->StorageTanks = {Tank(1, 5), Tank(0, 0), Tank(2, 20), Tank(1, 12)};
    CookingResult::AddStock(ProductStockData{1, ProductRarity::Normal, 30});
    ASSERT_EQ(data_->StorageTanks.size(), 4u);
    EXPECT_EQ(data_->StorageTanks[0].Stock(), 20);  // A 5 took 15
    EXPECT_EQ(data_->StorageTanks[1].FlavorId, 2);
    EXPECT_EQ(data_->StorageTanks[2].Stock(), 20);  // A 12 took 8
    EXPECT_EQ(data_->StorageTanks[3].FlavorId, 1);  // the empty tank moved last and became an A tank
    EXPECT_EQ(data_->StorageTanks[3].Stock(), 7);
}

TEST_F(StockPlacement, AnEmptyBatchChangesNothing) {
    data_->StorageTanks = {Tank(0, 0), Tank(1, 5)};
    ProductStockData none{1, ProductRarity::Normal, 0};
    CookingResult::MoveStock(none);
    EXPECT_TRUE(data_->ShopStock.empty());
    EXPECT_EQ(data_->StorageTanks[0].Stock(), 0);  // order kept too
    EXPECT_EQ(data_->StorageTanks[1].Stock(), 5);
}

}  // namespace
}  // namespace popshop
