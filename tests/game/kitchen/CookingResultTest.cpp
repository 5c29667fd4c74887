// Stock placement: the shelf first, then the tanks of the flavour from the fullest, then empty
// tanks; the rest is dropped, and MoveStock always ends at 0.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameDataManager.h"
#include "engine/base/Log.h"
#include "core/ProductData.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "kitchen/CookingResult.h"
#include "market/Market.h"
#include "tests/game/StoreFixture.h"

namespace popshop {
namespace {

// Checks where CookingResult puts a batch of cooked units. Every test fills the shared GameData
// through data_, makes one placing call and reads the same lists back, so the outcome depends on
// what the shelf and tanks held beforehand. Shelf entries are single units, stored as records with
// Stock 0, and the shelf ends at 20 entries, the same limit that Tank gives a tank. Units that fit
// on neither are lost, with a warning in the log.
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
    // 18 entries leave two places on the shelf. Of the batch of 10, two go there; the one tank is
    // full and of another flavour, so 10 - 2 = 8 are lost, the number the warning must give.
    data_->ShopStock.assign(18, ProductStockData{2, ProductRarity::Normal, 0});
    data_->StorageTanks = {Tank(5, 20)};
    auto& market = engine::GameObject::Create("DontDestroyObject").AddComponent<Market>();
    ProductStockData batch{1, ProductRarity::Silver, 10};
    engine::LogCapture log;
    CookingResult::MoveStock(batch);
    EXPECT_EQ(batch.Stock, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "8 units of flavour 1"));
    ASSERT_EQ(data_->ShopStock.size(), 20u);
    EXPECT_EQ(data_->ShopStock[19], (ProductStockData{1, ProductRarity::Silver, 0}));
    EXPECT_EQ(data_->StorageTanks[0].Stock(), 20);
    EXPECT_EQ(data_->StorageTanks[0].FlavorId, 5);
    // The new units join the display and the shop opens.
    const auto& display = market.DisplayFlavors();
    ASSERT_EQ(display.size(), 20u);
    EXPECT_EQ(std::count(display.begin(), display.end(), ProductStockData{1, ProductRarity::Silver, 0}), 2);
    EXPECT_EQ(market.ShuffledOrder().size(), 20u);
    EXPECT_EQ(market.CurrentShopState().Value(), ShopState::Open);
}

TEST_F(StockPlacement, TanksOfTheFlavourFillFromTheFullestThenEmptyOnes) {
    data_->ShopStock.assign(20, ProductStockData{2, ProductRarity::Normal, 0});
    // The shelf is full, so all 30 units go to tanks: the 12 takes 8 and leaves 22, the 5 takes 15
    // and leaves 7, and the empty tank gets those 7. The list is reordered on the way, so the
    // checks below go by new positions.
    data_->StorageTanks = {Tank(1, 5), Tank(0, 0), Tank(2, 20), Tank(1, 12)};
    CookingResult::AddStock(ProductStockData{1, ProductRarity::Normal, 30});
    ASSERT_EQ(data_->StorageTanks.size(), 4u);
    EXPECT_EQ(data_->StorageTanks[0].Stock(), 20);  // A 5 took 15
    EXPECT_EQ(data_->StorageTanks[1].FlavorId, 2);
    EXPECT_EQ(data_->StorageTanks[2].Stock(), 20);  // A 12 took 8
    EXPECT_EQ(data_->StorageTanks[3].FlavorId, 1);  // the empty tank moved last and became an A tank
    EXPECT_EQ(data_->StorageTanks[3].Stock(), 7);
}

TEST_F(StockPlacement, AWholeCookingOfAProductIsPlacedAndSaved) {
    data_->StorageTanks = {Tank(0, 0)};
    ProductData product;
    product.id = 4;
    // 24 units fill the 20 shelf places and leave 4 for the empty tank, which takes on flavour 4.
    product.volume = 24;
    CookingResult::AddStock(product, ProductRarity::Gold);
    EXPECT_EQ(data_->ShopStock.size(), 20u);
    EXPECT_EQ(data_->StorageTanks[0].Stock(), 4);
    Restart();
    GameDataManager::ResetForTesting();
    // Fetched again after the reset, not read through data_, which was taken in SetUp before the
    // data was dropped.
    const GameData& saved = GameDataManager::GameData();
    ASSERT_EQ(saved.ShopStock.size(), 20u);
    EXPECT_EQ(saved.ShopStock[0], (ProductStockData{4, ProductRarity::Gold, 0}));
    EXPECT_EQ(saved.StorageTanks[0].FlavorId, 4);
}

TEST_F(StockPlacement, AnEmptyBatchChangesNothing) {
    // The empty tank stands first on purpose: a placement that sorted the tanks would move it
    // behind the other one, as in the fill test above.
    data_->StorageTanks = {Tank(0, 0), Tank(1, 5)};
    ProductStockData none{1, ProductRarity::Normal, 0};
    CookingResult::MoveStock(none);
    EXPECT_TRUE(data_->ShopStock.empty());
    EXPECT_EQ(data_->StorageTanks[0].Stock(), 0);  // order kept too
    EXPECT_EQ(data_->StorageTanks[1].Stock(), 5);
}

}  // namespace
}  // namespace popshop
