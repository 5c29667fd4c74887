// The shop floor's stock side: prices, the refill from the tanks in both modes, the low-shelf
// rule, the display refill, the settlement's timing and the repair and log operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/base/Log.h"
#include "tests/game/market/MarketTestSupport.h"

namespace popshop {
namespace {

using Rarity = ProductRarity;

// Runs the market's stock operations on a shelf and tanks that the tests write straight into the
// game record, then checks the record, the coins returned and the captured log. SetUp builds a
// floor without the arrival scheduler, so no arriving customer buys units between two steps of a
// test. Prices come from the base fixture's small worksheets, where flavour 1 costs 10 in its
// lowest grade and 60 in its highest. The display is kept apart from the shelf: ReShuffle lays it
// out and RefillDisplayFlavors adds later units, so tests that depend on the display call
// ReShuffle first. The low-shelf rule and the shuffle need no floor and are called directly.
class ShopFloorStock : public testing::ShopFloorFixture {
protected:
    void SetUp() override {
        ShopFloorFixture::SetUp();
        BuildFloor();
    }
};

TEST_F(ShopFloorStock, AUnitSellsAtItsGradePricePlusTheSalesBonus) {
    struct Case { Rarity rarity; int bonus; int coins; };
    // The bonus is added in coins, not as a percentage: Gold of flavour 1 costs 50, so a bonus of
    // 3 gives 53, and Rainbow gives 60 + 5 = 65.
    for (auto [rarity, bonus, coins] : {Case{Rarity::Gold, 3, 53}, {Rarity::Gold, 0, 50}, {Rarity::Normal, 0, 10},
                                        {Rarity::Rainbow, 5, 65}}) {
        market_->UpdateBonus({{ShopCustomizeBonusCategory::Sales, {1, bonus}}});
        // Two units go on the shelf and one is ordered, so the size check below shows that a sale
        // removes a single unit and not every match.
        data_->ShopStock = Units(1, rarity, 2);
        EXPECT_EQ(market_->SellPopcorn({{1, rarity, 0}}), coins);
        EXPECT_EQ(data_->ShopStock.size(), 1u);
    }
    // The sales count is not reset between the cases, so four sales of one unit add up to 4.
    EXPECT_EQ(data_->GetTotalSalesByFlavor(1), 4);
    data_->ShopStock.clear();
    EXPECT_EQ(market_->SellPopcorn({{1, Rarity::Gold, 0}}), 0);  // an empty shelf sells nothing
}

TEST_F(ShopFloorStock, AUnitWithoutAPriceLeavesTheShelfForNothingWithOneErrorLine) {
    // Flavour 9 has no row in the authored sheet, while Copper of flavour 1 costs 30. The total of
    // 30 therefore shows that the unpriced unit adds nothing and does not stop the sale of the
    // next one.
    data_->ShopStock = {{9, Rarity::Normal, 1}, {1, Rarity::Copper, 1}};
    engine::LogCapture log;
    EXPECT_EQ(market_->SellPopcorn({{9, Rarity::Normal, 0}, {1, Rarity::Copper, 0}}), 30);
    EXPECT_TRUE(data_->ShopStock.empty());
    int errors = 0;
    // Errors are counted over the whole capture, so a second error line from any step of the sale
    // would fail the test too.
    for (const auto& entry : log.Entries()) errors += entry.level == engine::LogLevel::Error;
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no price for flavour 9"));
}

TEST_F(ShopFloorStock, AUnitNotOnTheShelfEarnsNothingAndIsReported) {
    data_->ShopStock = {{2, Rarity::Normal, 1}, {3, Rarity::Normal, 1}};
    // The display has to match the shelf before the sale, because the expected error text lists
    // both.
    market_->ReShuffle(data_->ShopStock);
    engine::LogCapture log;
    // The missing unit is asked for first, so the log still lists flavour 2 on the shelf. The sale
    // then goes on and earns 20 for that flavour.
    EXPECT_EQ(market_->SellPopcorn({{1, Rarity::Gold, 0}, {2, Rarity::Normal, 0}}), 20);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "data\n-----stockData: 1, Gold\n-----shopStock: ,2,3\ndisplayFlavors: ,2,3"));
    EXPECT_FALSE(log.Contains("DisplayFlavors Invalid"));
    // The complaint about the display is not written during the sale but by the next frame, hence
    // the check on both sides of this step.
    rt_.StepFrame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "DisplayFlavors Invalid"));
}

TEST_F(ShopFloorStock, RefillTakesOneUnitPerTankInTurnOrWholeTanksInOrder) {
    struct Case { ProductRefillMode mode; std::vector<int> flavours; };
    // Sixteen units leave four places free on a shelf of 20. One by one, the draw passes over the
    // empty second tank and alternates 1, 3, 1, 3. Tank by tank, it empties the first tank's three
    // units and takes the fourth from flavour 3.
    for (const auto& [mode, flavours] : {Case{ProductRefillMode::OneByOne, {1, 3, 1, 3}},
                                         Case{ProductRefillMode::TankByTank, {1, 1, 1, 3}}}) {
        data_->RefillMode = mode;
        data_->ShopStock = Units(2, Rarity::Normal, 16);
        data_->StorageTanks = {Tank(1, 3), Tank(2, 0), Tank(3, 5)};
        market_->RefillShopStockData();
        ASSERT_EQ(data_->ShopStock.size(), 20u);
        std::vector<int> got;
        // New units are appended behind the old ones, so indexes 16 to 19 hold what the refill
        // took, in the order it was taken.
        for (std::size_t i = 16; i < 20; ++i) got.push_back(data_->ShopStock[i].FlavorId);
        EXPECT_EQ(got, flavours) << static_cast<int>(mode);
        EXPECT_EQ(data_->ShopStock[16].Stock, 1);
    }
    // The one-by-one cursor stood at 2 after the first refill and wraps to the first tank.
    data_->RefillMode = ProductRefillMode::OneByOne;
    // Two places are free and only two tanks remain, so a cursor of 2 points past the last tank.
    // The refill must start again at index 0 and take flavour 1, then 3.
    data_->ShopStock = Units(2, Rarity::Normal, 18);
    data_->StorageTanks = {Tank(1, 3), Tank(3, 5)};
    market_->RefillShopStockData();
    EXPECT_EQ(data_->ShopStock[18].FlavorId, 1);
    EXPECT_EQ(data_->ShopStock[19].FlavorId, 3);
}

TEST_F(ShopFloorStock, AFullShelfTakesNothingButStillSavesAndAStrangeModeTakesNothing) {
    data_->ShopStock = Units(2, Rarity::Normal, 20);
    data_->StorageTanks = {Tank(1, 3)};
    market_->RefillShopStockData();
    EXPECT_EQ(data_->StorageTanks[0].Stock(), 3);
    EXPECT_TRUE(std::filesystem::exists(File("Main_Data.tobrin")));

    // The file from the first refill is removed so that the last check can tell whether the
    // failing refill saved anything.
    std::filesystem::remove(File("Main_Data.tobrin"));
    data_->ShopStock.clear();
    // The value 5 is outside the known modes. The refill throws before it puts a unit on the shelf
    // or writes the record, so a bad setting leaves both as they were.
    data_->RefillMode = static_cast<ProductRefillMode>(5);
    EXPECT_THROW(market_->RefillShopStockData(), std::out_of_range);
    EXPECT_TRUE(data_->ShopStock.empty());
    EXPECT_FALSE(std::filesystem::exists(File("Main_Data.tobrin")));
}

TEST(LowShelfRule, RebuildsWhenARemainingPositionStandsTooHighForTheUnitsLeft) {
    struct Case { int units; std::vector<int> remaining; bool rebuild; };
    // The limit depends on how many units are left. With 14 units even position 19 may stand, but
    // with 13 units position 15 forces a rebuild. With 8 units position 9 is still allowed, while
    // with 7 units position 8 is too high and position 7 is not. An empty list of positions asks
    // for no rebuild.
    for (const auto& [units, remaining, rebuild] :
         {Case{13, {2, 15}, true}, {10, {0, 5, 13}, false}, {8, {14}, true}, {7, {1, 8}, true}, {7, {0, 7}, false},
          {14, {19}, false}, {20, {19}, false}, {8, {9}, false}, {0, {}, false}, {3, {}, false}}) {
        EXPECT_EQ(Market::CheckRemaining(units, remaining), rebuild) << units;
    }
}

TEST(DisplayOrder, AShuffleIsEachPositionOnce) {
    for (int length : {0, 1, 7, 20}) {
        auto order = Market::ShuffleOrder(length);
        // Sorting takes the chance out of the result: a correct shuffle of 7 becomes 0 to 6, and a
        // repeated or missing position would show. Length 0 must give an empty order.
        std::sort(order.begin(), order.end());
        std::vector<int> all(static_cast<std::size_t>(length));
        std::iota(all.begin(), all.end(), 0);
        EXPECT_EQ(order, all);
    }
}

TEST_F(ShopFloorStock, NewUnitsTakeTheLowestFreePositionsLastUnitFirst) {
    data_->ShopStock = Units(1, Rarity::Normal, 10);
    market_->ReShuffle(data_->ShopStock);
    EXPECT_TRUE(market_->RefillDisplayFlavors(data_->ShopStock).empty());  // nothing without a place
    data_->ShopStock.push_back({2, Rarity::Normal, 0});
    data_->ShopStock.push_back({3, Rarity::Normal, 0});
    data_->ShopStock.push_back({3, Rarity::Gold, 0});
    const auto fresh = market_->RefillDisplayFlavors(data_->ShopStock);
    ASSERT_EQ(fresh.size(), 3u);
    // The ten old units hold positions 0 to 9, so the three new ones must share 10, 11 and 12.
    // They are compared as a set because the test does not fix which of the three comes first.
    EXPECT_EQ(std::set<int>(fresh.begin(), fresh.end()), (std::set<int>{10, 11, 12}));
    const auto& display = market_->DisplayFlavors();
    // The returned positions follow the new units from the last to the first, so fresh[0] belongs
    // to the Gold unit that was pushed last.
    EXPECT_EQ(display[static_cast<std::size_t>(fresh[0])], (ProductStockData{3, Rarity::Gold, 0}));
    EXPECT_EQ(display[static_cast<std::size_t>(fresh[1])], (ProductStockData{3, Rarity::Normal, 0}));
    EXPECT_EQ(display[static_cast<std::size_t>(fresh[2])], (ProductStockData{2, Rarity::Normal, 0}));
    EXPECT_EQ(market_->ShuffledOrder().size(), 13u);
}

TEST_F(ShopFloorStock, RepairTrimsTheFrontAndGivesLostUnitsAFlavour) {
    data_->ShopStock = Units(2, Rarity::Normal, 22);
    // Flavour 7 marks the very first unit. Its absence at the end proves that the two surplus
    // units are cut from the front and not from the back.
    data_->ShopStock[0].FlavorId = 7;
    data_->ShopStock[5].FlavorId = 0;
    data_->ShopStock[6].FlavorId = -3;
    // Trimming 22 units to 20 moves the rest down by two, so the units with flavours 0 and -3 end
    // up at indexes 3 and 4, where both must have become flavour 1.
    market_->CheckAndFixStock();
    ASSERT_EQ(data_->ShopStock.size(), 20u);
    EXPECT_EQ(data_->ShopStock[3].FlavorId, 1);  // was index 5
    EXPECT_EQ(data_->ShopStock[4].FlavorId, 1);
    EXPECT_EQ(std::count_if(data_->ShopStock.begin(), data_->ShopStock.end(), [](auto& u) { return u.FlavorId == 7; }), 0);
}

TEST_F(ShopFloorStock, TheStockLogListsTanksAndFlavoursHeld) {
    data_->StorageTanks = {Tank(1, 3), Tank(2, 0)};
    data_->ShopStock = Units(1, Rarity::Normal, 2);
    engine::LogCapture log;
    // The call needs no market object, so it reads the tanks from the current game record. A tank
    // without stock is still listed, with 0.
    Market::StockFlavorLog();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "tank count:2\ntank , flavor:1(3), flavor:2(0)\n"));
}

}  // namespace
}  // namespace popshop
